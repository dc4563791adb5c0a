#include "hidden_object_boards/controller/highlights.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/random.h"
#include "hidden_object_boards/controller/task_list.h"
#include "ispy/scene_controller.h"

namespace ispy {

void HoverHighlight::Show(const Object* object, bool hovered) {
    Hide();
    if (!object || !object->HasHighlight()) return;
    current = object->GetHighlight();
    byHovering = hovered;
    std::erase(fading, current);
    current->Start();
}

void HoverHighlight::Hide() {
    byHovering = true;
    if (!current) return;
    current->Finish();
    fading.push_back(std::exchange(current, nullptr));
}

void HoverHighlight::MouseMove(int x, int y) {
    if (current) current->MoveSpecialParticles(ToPointF(Lark::Point{x, y}));
}

bool HoverHighlight::UpdateCursor() {
    return current && byHovering && current->ApplyCursor();
}

void HoverHighlight::Update(float seconds) {
    if (current) current->Update(seconds);
    for (HighlightEffect* highlight : fading) highlight->Update(seconds);
    std::erase_if(fading, [](const HighlightEffect* highlight) { return highlight->IsFinished(); });
}

void HoverHighlight::Draw(Lark::Graphics* g) const {
    if (current) current->DrawParticles(g);
    for (HighlightEffect* highlight : fading) highlight->DrawParticles(g);
}

void AutoHighlights::CollectHandPointObjects(const Level& level, const ISpyTaskShower& taskList) {
    candidates.clear();
    for (Object* object : level.GetObjects()) {
        if (object->IsHandPointObject() && !taskList.IsObjectPending(object)) candidates.push_back(object);
    }
}

void AutoHighlights::Restart() {
    current = nullptr;
    timer = idleDelay;
}

void AutoHighlights::Update(float seconds) {
    if (candidates.empty() || disabled) return;
    timer -= seconds;
    if (timer > 0) return;
    if (current) {
        handler.HighlightObject(current, false);
        return Restart();
    }
    current = PickRandom();
    if (current) handler.HighlightObject(current, true);
    timer = current ? playDelay : idleDelay;
}

Object* AutoHighlights::PickRandom() const {
    std::vector<Object*> inView;
    std::ranges::copy_if(candidates, std::back_inserter(inView), [](const Object* object) {
        const Layer* layer = object->GetCurrentLayer();
        const SceneController* controller = object->level->controller;
        return object->IsActive() && layer && layer->visible && controller &&
               controller->level == object->level;
    });
    return inView.empty() ? nullptr : inView[Lark::GameRandBelow(static_cast<int>(inView.size()))];
}

}  // namespace ispy
