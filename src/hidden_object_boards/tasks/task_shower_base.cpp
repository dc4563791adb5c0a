#include "hidden_object_boards/tasks/task_shower_base.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/controller/qv_interface.h"
#include "ispy/multi_screen_level.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr float kDefaultFramesPerSecond = 10;

}  // namespace

QvTaskShowerBase::QvTaskShowerBase(QvIspyInterface& controller, Listener& listener)
    : ISpyTaskShower(controller.level), controller(controller), listener(listener) {}

void QvTaskShowerBase::Load(const SimpleXml& document) {
    const SimpleXmlNode node = document.GetRoot("Tasks");
    LoadPage(node, node);
    LoadVariant(node);
    total = CountRemaining();
}

void QvTaskShowerBase::LoadCells(const SimpleXmlNode& node) {
    hoverPicture = XmlReadImage(node.GetChild("Hover"), "path");
    const SimpleXmlNode animation = node.GetChild("Animation");
    for (const SimpleXmlNode& frame : animation.Children("Frame")) {
        const Lark::Point heights = ReadXmlPoint(frame, "y1", "y2");
        frames.push_back({XmlReadImage(frame, "path"), heights.x, heights.y});
    }
    if (const float rate = animation.GetFloat("fps", kDefaultFramesPerSecond); rate > 0)
        animationLength = static_cast<float>(frames.size()) / rate;
    foregrounds.push_back(XmlReadImage(node.GetChild("Cells"), "path"));

    const auto burst = ParticlesAutoStopWrapper::LoadFromXml(node);
    for (const SimpleXmlNode& item : node.Children("Item1")) {
        Cell& cell = cells.emplace_back();
        cell.rect = ReadXmlRect(item);
        cell.origin = ReadXmlPoint(item, "ax", "ay");
        cell.particles = burst->Clone();
        cell.particles->SetPositionInt(CenterOf(cell.rect));
        cell.particles->Extinguish();
    }
}

// ---- Cells

int QvTaskShowerBase::FindCell(const TaskData* task) const {
    const auto cell = std::ranges::find(cells, task, &Cell::task);
    return cell == cells.end() ? -1 : static_cast<int>(cell - cells.begin());
}

int QvTaskShowerBase::CellAt(int atX, int atY) const {
    const auto cell = std::ranges::find_if(
        cells, [&](const Cell& each) { return each.task && each.rect.Contains(atX, atY); });
    return cell == cells.end() ? -1 : static_cast<int>(cell - cells.begin());
}

Lark::Rect QvTaskShowerBase::GetCellRect(int cell) const {
    const Lark::Rect& rect = cells[cell].rect;
    return {x + rect.x, y + rect.y, rect.width, rect.height};
}

bool QvTaskShowerBase::HasShownTask() const {
    return std::ranges::any_of(cells, [](const Cell& cell) { return cell.task != nullptr; });
}

ImageHandle QvTaskShowerBase::PictureOfCell(int cell) const {
    if (animationLength <= 0 || !frames.front().picture) return {};
    ImageCanvas canvas(frames.front().picture->width, frames.front().picture->height);
    canvas.graphics.SetTintImages(true);
    DrawCell(&canvas.graphics, cell, GetRollingCorner());
    return canvas.image;
}

bool QvTaskShowerBase::PutInCell(int cell, const TaskData* task) {
    const ImageHandle before = PictureOfCell(cell);
    cells[cell].task = task;
    if (!RefreshContents(cell)) return false;
    if (before) cells[cell].animations.push_back({before, PictureOfCell(cell)});
    return true;
}

void QvTaskShowerBase::ReplaceTask(TaskData* oldTask, TaskData* newTask) {
    const int index = FindCell(oldTask);
    if (index < 0 || !PutInCell(index, newTask) || !oldTask) return;
    cells[index].particles->Restart();
    if (oldTask != newTask && !replaying)
        listener.AddManaFromTask(Lark::Point{x, y} + cells[index].origin, 1);
}

void QvTaskShowerBase::ClearCells() {
    for (int cell = 0; cell < GetCellCount(); ++cell) PutInCell(cell, nullptr);
}

std::vector<std::string> QvTaskShowerBase::GetShownTasks() const {
    std::vector<std::string> names;
    for (const Cell& cell : cells) names.push_back(cell.task ? cell.task->name : std::string());
    return names;
}

void QvTaskShowerBase::ShowTasks(const std::vector<std::string>& names) {
    for (int cell = 0; cell < GetCellCount(); ++cell) {
        const auto task = std::ranges::find(
            tasks, static_cast<size_t>(cell) < names.size() ? names[cell] : "", &TaskData::name);
        cells[cell].task = task == tasks.end() ? nullptr : &*task;
        cells[cell].animations.clear();
        RefreshContents(cell);
    }
}

void QvTaskShowerBase::FillEmptyCells() {
    for (int cell = 0; cell < GetCellCount(); ++cell) {
        if (cells[cell].task) continue;
        TaskData* next = PickNextTask(nullptr);
        if (!next) return;
        ActivateTask(next, true);
        PutInCell(cell, next);
    }
}

// ---- Tasks

bool QvTaskShowerBase::TaskFound(const std::string& name, ispy::Object* object) {
    const bool completed = ISpyTaskShower::TaskFound(name, object);
    if (replaying) return completed;
    if (completed) SelectTab();
    listener.OnTaskObjectFound();
    BlinkTabIfHidden();
    return completed;
}

void QvTaskShowerBase::OnTaskProgress(bool completed, const TaskData& task) {
    if (completed && task.kind == ispy::TaskKind::Scripted && !replaying)
        GameServices::Instance().PlaySound("task_complete");
}

bool QvTaskShowerBase::DependenciesMet(const TaskData& task) {
    if (!ISpyTaskShower::DependenciesMet(task)) return false;
    const auto* pages = dynamic_cast<const ispy::MultiScreenLevel*>(level);
    return !pages || task.objects.empty() || pages->IsOnCurrentPage(task.objects.front());
}

Lark::PointF QvTaskShowerBase::GetTaskTargetPoint(const std::string& name, const ispy::Object* object) const {
    if (!visible) return GetTabCenter();
    const TaskData* task = FindTask(name, object);
    const int cell = task ? FindCell(task) : -1;
    return ToPointF(Lark::Point{x, y}) + (cell < 0 ? Lark::PointF{} : GetCellTarget(cell));
}

// ---- Hints

ispy::HintCandidates QvTaskShowerBase::GetHintCandidates(const TaskData& task,
                                                         const ispy::Object* except) const {
    ispy::HintCandidates candidates;
    for (ispy::Object* object : task.objects) {
        if (object != except) candidates.Consider(object, &controller);
    }
    return candidates;
}

ispy::Object* QvTaskShowerBase::PickCellObject(int cell) const {
    return cells[cell].task ? GetHintCandidates(*cells[cell].task).PickRandom() : nullptr;
}

std::vector<ispy::Object*> QvTaskShowerBase::PickCellObjects() const {
    std::vector<ispy::Object*> objects;
    for (int cell = 0; cell < GetCellCount(); ++cell) {
        if (ispy::Object* object = PickCellObject(cell)) objects.push_back(object);
    }
    return objects;
}

ispy::Object* QvTaskShowerBase::GetSingleCellObject() const {
    const std::vector<ispy::Object*> objects = PickCellObjects();
    return objects.size() == 1 ? objects.front() : nullptr;
}

void QvTaskShowerBase::StartHintMode(const std::string& hintKind, float cost) {
    hoveredCell = -1;
    inHintMode = true;
    pendingHint = hintKind;
    pendingCost = cost;
    controller.ShowHintModeBanner(true);
}

void QvTaskShowerBase::EndHintMode() {
    inHintMode = false;
    controller.ShowHintModeBanner(false);
}

void QvTaskShowerBase::OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int /*clickCount*/) {
    if (!inHintMode) return;
    if (button == Lark::MouseButton::Left) {
        const int cell = CellAt(atX, atY);
        if (cell < 0) return;
        listener.ApplyHint(PickCellObject(cell), pendingHint, pendingCost);
    }
    EndHintMode();
}

// ---- As a widget

void QvTaskShowerBase::UpdateFraction(float fraction) {
    const float seconds = fraction * kTimeStep;
    for (Cell& cell : cells) {
        if (!cell.animations.empty() && (cell.animations.front().time += seconds) >= animationLength)
            cell.animations.pop_front();
        cell.particles->Update(seconds);
    }
}

void QvTaskShowerBase::Draw(Lark::Graphics* g) {
    PanelPage::Draw(g);
    Lark::Graphics unclipped(*g);
    unclipped.ResetClipRect();
    for (const Cell& cell : cells) cell.particles->Draw(&unclipped);
    if (!allActive) return;
    unclipped.SetFont(GameServices::Instance().GetFont("fonts/Windsor8.txt"));
    unclipped.SetColor(Lark::Color::White);
    unclipped.DrawString("<All tasks active>", 0, 0);
}

void QvTaskShowerBase::DrawContents(Lark::Graphics* g) {
    if (inHintMode && hoveredCell >= 0) {
        Lark::Graphics untinted(*g);
        untinted.SetTintImages(false);
        untinted.DrawImage(hoverPicture.get(), cells[hoveredCell].rect.x, cells[hoveredCell].rect.y);
    }
    for (int index = 0; index < GetCellCount(); ++index) {
        const Cell& cell = cells[index];
        if (cell.animations.empty()) {
            DrawCell(g, index, GetRestingCorner(index));
        } else {
            DrawAnimation(g, cell);
        }
    }
}

void QvTaskShowerBase::DrawAnimation(Lark::Graphics* g, const Cell& cell) const {
    const auto& [outgoing, incoming, time] = cell.animations.front();
    const auto index = static_cast<size_t>(time * static_cast<float>(frames.size()) / animationLength);
    const AnimationFrame& frame = frames[std::min(index, frames.size() - 1)];
    const auto [left, top] = cell.origin;
    g->SetColor(Lark::Color::White);
    g->DrawImage(frame.picture.get(), left, top);
    g->DrawImage(incoming.get(), left, top, incoming->width, frame.incomingHeight);
    g->DrawImage(outgoing.get(), left, top + frame.incomingHeight, outgoing->width, frame.outgoingHeight);
}
