#include "ispy/level.h"

#include <algorithm>
#include <utility>

#include "display/graphics.h"
#include "ispy/effects/layer_text.h"
#include "ispy/scene_controller.h"
#include "ispy/sublocations/sub_location.h"

namespace ispy {
namespace {

Layer* FindFromTop(const DrawList& layers, const auto& matches) {
    for (size_t index = layers.size(); index-- > 0;) {
        if (matches(layers[index])) return &layers[index];
    }
    return nullptr;
}

}  // namespace

Level::Level() : rootObject(*this) {}

Level::~Level() {
    // Effects look for their object and its layer when they go, so they all go before those do.
    rootObject.Clear();
    finishActions.clear();
    for (const auto& subLocation : subLocations) subLocation->Release();
    for (const auto& object : ownedObjects) object->Clear();
    // The close-ups take layers with them, and may still have effects on objects that they share.
    for (const auto& object : ownedObjects) {
        object->level = this;
        object->states.clear();
    }
    subLocations.clear();
}

// ---- Playing

void Level::RunStartActions() {
    rootObject.OnClick();
    for (const auto& subLocation : subLocations) subLocation->Start(controller);
}

void Level::RunFinishActions(bool clear) {
    if (finishActionsSpent) return;
    finishActionsSpent = clear;
    RunActions(finishActions, rootObject);
}

void Level::Update(float seconds) {
    RemoveIdleLayers();
    UpdateLayers(seconds);
    RunFlagHandlers();
    UpdateTimers(seconds);
}

void Level::RemoveIdleLayers() {
    for (const Layer* layer : std::vector(pendingRemovals)) {
        if (layer->IsIdle()) Retire(layer);
    }
}

void Level::UpdateLayers(float seconds, const LayerFilter& filter) {
    // A board's own layer may change the list, so it is walked by index.
    for (size_t index = 0; index < layers.size(); ++index) {
        Layer& layer = layers[index];
        if (filter && !filter(layer)) continue;
        if (layer.visible) {
            layer.Update(seconds);
        } else {
            layer.UpdateWhileHidden(seconds);
        }
    }
}

void Level::RunFlagHandlers() {
    if (!std::exchange(flags.changed, false)) return;
    for (Object* object : objects) object->CheckFlagTriggers();
    flags.RemoveMarked();
}

void Level::UpdateTimers(float seconds) {
    const std::vector<std::string> fired = timers.Advance(seconds);
    if (fired.empty()) return;
    for (Object* object : objects) {
        for (const std::string& name : fired) object->OnTimer(name);
    }
}

void Level::RunTimerHandlers(std::string_view name) {
    for (Object* object : objects) object->OnTimer(name);
}

void Level::SetTimer(const std::string& name, float minimumTime, float maximumTime, bool repeat) {
    timers.Set(name, minimumTime, maximumTime, repeat);
}

void Level::StopTimer(std::string_view name) {
    timers.Stop(name);
}

void Level::Draw(Lark::Graphics* g) {
    DrawLayers(g, GetViewOrigin());
}

void Level::DrawLayers(Lark::Graphics* g, Lark::Point origin, const LayerFilter& filter) const {
    g->Translate(-origin.x, -origin.y);
    for (const auto& layer : layers) {
        if (layer->visible && (!filter || filter(*layer))) layer->Draw(g);
    }
    g->Translate(origin.x, origin.y);
}

void Level::DrawBusyLayers(Lark::Graphics* g) {
    for (const auto& layer : layers) {
        if (!layer->picture->AreEffectorsDone()) layer->Draw(g);
    }
}

bool Level::AreEffectsDone() const {
    return !waitForEffects ||
           std::ranges::all_of(layers, [](const auto& layer) { return layer->picture->AreEffectorsDone(); });
}

bool Level::ShowSubLocation(const std::string& name, bool show) {
    SubLocationBase* subLocation = FindSubLocation(name);
    if (!subLocation) return false;
    if (controller && subLocation->Show(*controller, show)) controller->OnSubLocationShown(subLocation, show);
    return true;
}

// ---- What lies where

Layer* Level::TopLayerAt(int x, int y) const {
    const Lark::Point point = Lark::Point{x, y} + GetViewOrigin();
    return FindFromTop(layers, [point](const Layer& layer) { return layer.HitTest(point.x, point.y); });
}

Layer* Level::LayerAt(int x, int y) const {
    Layer* layer = TopLayerAt(x, y);
    return layer && layer->IsEnabled() ? layer : nullptr;
}

Layer* Level::LayerInRect(const Lark::Rect& rect) const {
    const Lark::Point origin = GetViewOrigin();
    return FindFromTop(layers, [area = rect.Translated(origin.x, origin.y)](const Layer& layer) {
        const Object* owner = layer.owner;
        return layer.IsEnabled() && owner && owner->IsActive() && owner->HasApplyHandlers() &&
               layer.HitTestRect(area);
    });
}

Object* Level::GetActiveObjectOfLayer(const Layer* layer) {
    return layer && layer->owner && layer->owner->active ? layer->owner : nullptr;
}

Object* Level::ObjectAt(int x, int y) {
    return GetActiveObjectOfLayer(LayerAt(x, y));
}

Object* Level::ObjectUnderItem(const Object* item, int x, int y) const {
    if (!item || !item->inventoryItem || !item->inventoryItem->cursorPicture) return nullptr;
    const Lark::Rect size = item->inventoryItem->cursorPicture->GetRect();
    return GetActiveObjectOfLayer(LayerInRect(size.Translated(x - size.width / 2, y - size.height / 2)));
}

Lark::PointF Level::WorldToScreen(Lark::PointF point) const {
    return point - ToPointF(GetViewOrigin());
}

Lark::PointF Level::ScreenToWorld(Lark::PointF point) const {
    return point + ToPointF(GetViewOrigin());
}

// ---- Layers

void Level::InsertLayer(std::unique_ptr<Layer> layer, std::string_view name, Placement where) {
    if (layer) layers.Insert(std::move(layer), name, where);
}

void Level::MoveLayer(const Layer* layer, std::string_view name, Placement where) {
    InsertLayer(layers.Take(layer), name, where);
}

std::unique_ptr<Layer> Level::DetachLayer(std::string_view name) {
    const Layer* layer = FindLayer(name);
    std::erase(pendingRemovals, layer);
    return layers.Take(layer);
}

void Level::RemoveLayer(std::string_view name, bool finish) {
    Layer* layer = FindLayer(name);
    if (!layer) return;
    if (!finish || !layer->visible) return Retire(layer);
    layer->StopEffects(true);
    std::erase(pendingRemovals, layer);
    pendingRemovals.push_back(layer);
}

void Level::Retire(const Layer* layer) {
    std::erase(pendingRemovals, layer);
    removedLayers.push_back(layers.Take(layer));
}

ISpyLayerTextEffect* Level::FindLayerTextEffect(std::string_view layerName) const {
    for (const auto& [textLayerName, text] : layerTexts) {
        if (textLayerName == layerName) return text.get();
    }
    return nullptr;
}

// ---- Objects and close-ups

void Level::AddObject(std::unique_ptr<Object> object) {
    ListObject(*ownedObjects.emplace_back(std::move(object)));
}

void Level::BorrowObject(Object& object) {
    object.level = this;
    ListObject(object);
}

void Level::ListObject(Object& object) {
    objects.push_back(&object);
    objectsByName.emplace(object.name, &object);
}

Object* Level::FindObject(std::string_view name) const {
    const auto found = objectsByName.find(name);
    return found == objectsByName.end() ? nullptr : found->second;
}

SubLocationBase* Level::FindSubLocation(std::string_view name) const {
    const auto found = std::ranges::find(subLocations, name, &SubLocationBase::GetName);
    return found == subLocations.end() ? nullptr : found->get();
}

}  // namespace ispy
