#include "hidden_object_boards/tasks/contour_task_shower.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/panel/sphere_displays.h"
#include "services/xml_values.h"

namespace {

ImageHandle SilhouetteOf(const ispy::Object& object) {
    const ispy::Layer* layer = object.GetCurrentLayer();
    return object.contour || !layer ? object.contour : layer->GetImage();
}

}  // namespace

QvContourTaskShower::QvContourTaskShower(QvIspyInterface& controller, Listener& listener)
    : QvTaskShowerBase(controller, listener) {
    for (ispy::Object* object : level->GetObjects()) {
        if (!object->clicker) continue;
        object->taskName = object->name;
        AddTask(object->name, object, ispy::TaskKind::Clicker);
    }
    for (const ispy::TaskRecord& record : level->tasks) {
        if (!record.hidden) AddTask(record.name, record.object, ispy::TaskKind::Clicker);
    }
}

void QvContourTaskShower::LoadVariant(const SimpleXmlNode& tasksNode) {
    const SimpleXmlNode node = tasksNode.GetChild("Contours");
    LoadCells(node);
    for (Cell& cell : cells) cell.origin = {cell.rect.x, cell.rect.y};
    silhouettes.resize(cells.size());
    color = XmlReadColor(node, "color");
}

bool QvContourTaskShower::RefreshContents(int cell) {
    const TaskData* task = cells[cell].task;
    const ImageHandle picture =
        task && !task->objects.empty() ? SilhouetteOf(*task->objects.front()) : ImageHandle();
    return std::exchange(silhouettes[cell], picture).get() != picture.get();
}

void QvContourTaskShower::DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const {
    Lark::Image* picture = silhouettes[cell].get();
    if (!picture) return;
    const Lark::Point size{cells[cell].rect.width, cells[cell].rect.height};
    const Lark::Rect rect = FitImage(*picture, size, corner + Lark::Point{size.x / 2, size.y / 2});
    g->SetColor(color);
    g->DrawImage(picture, rect.x, rect.y, rect.width, rect.height);
}

Lark::PointF QvContourTaskShower::GetCellTarget(int cell) const {
    return ToPointF(CenterOf(cells[cell].rect));
}
