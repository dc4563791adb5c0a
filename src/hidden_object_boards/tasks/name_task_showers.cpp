#include "hidden_object_boards/tasks/name_task_showers.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "hidden_object_boards/controller/interface_variants.h"
#include "services/xml_values.h"

QvTaskShower::QvTaskShower(QvIspyInterface& controller, Listener& listener)
    : QvTaskShowerBase(controller, listener) {
    LoadTasks();
}

void QvTaskShower::LoadVariant(const SimpleXmlNode& tasksNode) {
    LoadNames(tasksNode.GetChild("Names8"), tasksNode.GetString("font"));
}

void QvTaskShower::LoadNamesWithFont(const SimpleXmlNode& tasksNode, const char* element) {
    const SimpleXmlNode node = tasksNode.GetChild(element);
    LoadNames(node, node.GetString("font", tasksNode.GetString("font")));
}

void QvTaskShower::LoadNames(const SimpleXmlNode& node, const std::string& fontPath) {
    font = GameServices::Instance().GetFont(fontPath);
    LoadCells(node);
    labels.resize(cells.size());
    clickerColor = XmlReadColor(node, "color");
    scriptedColor = XmlReadColor(node, "task_color");
}

std::string QvTaskShower::GetTaskText(const TaskData& task) const {
    return task.count > 1 ? task.text + " : " + std::to_string(task.count) : task.text;
}

void QvTaskShower::ReplaceTask(TaskData* oldTask, TaskData* newTask) {
    GameServices& game = GameServices::Instance();
    game.AppendToLogFile("task change: " + (oldTask ? oldTask->name : "") + " -> " +
                         (newTask ? newTask->name : ""));
    if (newTask && !newTask->name.empty()) Introduce(newTask->name + "_obj", true);
    const int cell = FindCell(oldTask);
    game.AppendToLogFile(cell < 0 ? "OOPS" : "cell = " + std::to_string(cell));
    if (cell < 0) return;
    QvTaskShowerBase::ReplaceTask(oldTask, newTask);
    if (newTask && newTask->kind != ispy::TaskKind::Clicker) Introduce("first_task", false);
}

void QvTaskShower::Introduce(const std::string& topic, bool onlyUnseen) const {
    BaseBoard* board = BaseBoard::Current();
    // A saved list that is shown again was introduced when it was made.
    if (replaying || !board || !board->HasTutorial(topic, onlyUnseen)) return;
    SelectTab();
    board->ShowTutorial(topic, false);
}

bool QvTaskShower::RefreshContents(int cell) {
    const TaskData* task = cells[cell].task;
    if (task) labels[cell].color = task->kind == ispy::TaskKind::Clicker ? clickerColor : scriptedColor;
    const std::string text = task ? GetTaskText(*task) : "";
    return std::exchange(labels[cell].text, text) != text;
}

int QvTaskShower::GetBaseline(int cell) const {
    return font->GetAscent() + (cells[cell].rect.height - font->GetHeight()) / 2;
}

void QvTaskShower::DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const {
    const auto& [text, color] = labels[cell];
    g->SetFont(font);
    g->SetColor(color);
    g->DrawString(text, corner.x + cells[cell].rect.width / 2 - font->StringWidthA(text) / 2,
                  corner.y + GetBaseline(cell));
}

Lark::PointF QvTaskShower::GetCellTarget(int cell) const {
    const Lark::Rect& rect = cells[cell].rect;
    return ToPointF(Lark::Point{rect.x + rect.width / 2, rect.y + GetBaseline(cell) + font->GetHeight() / 2});
}

void QvNames2TaskShower::LoadVariant(const SimpleXmlNode& tasksNode) {
    LoadNamesWithFont(tasksNode, "Names2");
    box = ReadXmlPoint(tasksNode.GetChild("Names2"), "w", "h");
}

void QvNames2TaskShower::DrawCell(Lark::Graphics* g, int cell, Lark::Point corner) const {
    const auto& [text, color] = labels[cell];
    g->SetFont(font);
    g->SetColor(color);
    const int textHeight = g->MeasureWordWrappedHeight(text, box.x);
    const Lark::Rect rect{corner.x + (cells[cell].rect.width - box.x) / 2,
                          corner.y + (box.y - textHeight) / 2, box.x, textHeight};
    g->DrawWordWrappedText(text, rect, -1, Lark::kJustifyCenter);
}

ispy::Object* QvPairsTaskShower::PickCellObject(int cell) const {
    const auto* pairs = dynamic_cast<const QvPairsInterface*>(&controller);
    const ispy::Object* pending = pairs ? pairs->GetPendingObject() : nullptr;
    const TaskData* task = pending ? FindTask(pending->taskName, pending) : nullptr;
    if (!task || task != cells[cell].task) return QvNames4TaskShower::PickCellObject(cell);
    return GetHintCandidates(*task, pending).PickFirst();
}
