#include "ispy/object.h"

#include <algorithm>

#include "base/text.h"
#include "ispy/effects/highlight.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "ispy/scene_controller.h"
#include "services/game_services.h"

namespace ispy {
namespace {

constexpr graphic::TimeWindow kShadowFade{0, 0.5f};

/// "*" is followed by a task name; any other pattern is the name of an item.
bool NamesItem(std::string_view pattern, const Object* item) {
    if (!item) return false;
    return pattern.starts_with('*') ? item->taskName == pattern.substr(1) : item->name == pattern;
}

/// A handler's key may also be a list of names that begins with a comma.
bool KeyMatches(std::string_view key, const Object* item) {
    if (!key.starts_with(',')) return key.empty() || NamesItem(key, item);
    return item && std::ranges::count(SplitString(",", key), item->name) > 0;
}

/// A message's pattern may also ask for an empty hand, or be negated.
bool MessagePatternMatches(std::string_view pattern, const Object* item) {
    if (pattern == "[none]") return !item;
    if (pattern.starts_with('!')) return !NamesItem(pattern.substr(1), item);
    return pattern.empty() || NamesItem(pattern, item);
}

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
}

}  // namespace

Object::Object(Level& level) : level(&level) {}

Object::~Object() {
    Clear();
}

void Object::Clear() {
    inventoryItem.reset();
    hint.reset();
    drag.reset();
    clickActions.clear();
    useActions.clear();
    for (auto* handlers : {&applyHandlers, &hoverHandlers, &flagHandlers, &timerHandlers}) handlers->clear();
    idleEffects.clear();
    hoverEffects.clear();
    highlights.clear();
}

void Object::ResolveLinks() {
    if (inventoryItem) {
        for (InventoryPart& part : inventoryItem->parts) part.object = level->FindObject(part.objectName);
    }
    if (!drag || drag->highlight.empty()) return;
    if (Layer* highlight = level->FindLayer(drag->highlight)) {
        highlight->visible = false;
    } else {
        drag->highlight.clear();
    }
}

void Object::RestartIdleEffects() {
    for (const auto& effect : idleEffects) effect->Start();
}

// ---- Reactions

bool Object::RunItemHandlers(const std::vector<HandlerEntry>& handlers, const Object* item) {
    bool ran = false;
    for (const HandlerEntry& handler : handlers) {
        if (KeyMatches(handler.key, item)) ran |= RunActions(handler.actions, *this);
    }
    return ran;
}

void Object::OnHover(bool entering, const Object* item) {
    if (!entering) return;
    RunItemHandlers(hoverHandlers, item);
    for (const auto& effect : hoverEffects) effect->Start();
}

bool Object::OnTimer(std::string_view timerName) {
    bool ran = false;
    for (const HandlerEntry& handler : timerHandlers) {
        if (handler.key == timerName) ran |= RunActions(handler.actions, *this);
    }
    return ran;
}

template <class Self, class Visit>
void Object::VisitOnceOnly(Self& object, const Visit& visit) {
    const auto actionsOf = [&](auto& actions) {
        for (auto& action : actions) {
            if (action->once) visit(action->enabled, false);
        }
    };
    const auto handlersOf = [&](auto& handlers) {
        for (auto& handler : handlers) {
            if (handler.once) visit(handler.done, true);
            actionsOf(handler.actions);
        }
    };
    actionsOf(object.clickActions);
    actionsOf(object.useActions);
    handlersOf(object.applyHandlers);
    handlersOf(object.hoverHandlers);
    handlersOf(object.flagHandlers);
    handlersOf(object.timerHandlers);
    if (object.drag) {
        if (!object.drag->multi) visit(object.drag->done, true);
        actionsOf(object.drag->actions);
    }
}

std::vector<int> Object::GetSpentOnceOnly() const {
    std::vector<int> spent;
    int place = 0;
    VisitOnceOnly(*this, [&](const bool& value, bool whenSpent) {
        if (value == whenSpent) spent.push_back(place);
        ++place;
    });
    return spent;
}

int Object::CountOnceOnly() const {
    int count = 0;
    VisitOnceOnly(*this, [&](const bool& /*value*/, bool /*whenSpent*/) { ++count; });
    return count;
}

void Object::SetSpentOnceOnly(const std::vector<int>& spent) {
    int place = 0;
    VisitOnceOnly(*this, [&](bool& value, bool whenSpent) {
        if (std::ranges::count(spent, place++) > 0) value = whenSpent;
    });
}

bool Object::CheckFlagTriggers() {
    bool ran = false;
    for (HandlerEntry& handler : flagHandlers) {
        if (handler.done || !level->flags.Evaluate(handler.key) || !RunActions(handler.actions, *this))
            continue;
        if (handler.autoRemove) level->flags.MarkForRemoval(handler.key);
        handler.done = handler.once;
        ran = true;
    }
    return ran;
}

void Object::OnDragStart() {
    if (drag) PlayIfNamed(drag->pickupSound);
}

bool Object::OnDrop() {
    if (!drag) return false;
    PlayIfNamed(drag->dropSound);
    const bool ran = RunActions(drag->actions, *this);
    if (!drag->multi) drag->done = true;
    return ran;
}

void Object::OnDragCancel() {
    if (drag) PlayIfNamed(drag->dropSound);
}

bool Object::FindMessage(MessageKind kind, const Object* item) {
    if (!level->controller) return false;
    for (const ObjectMessage& each : kind == MessageKind::Click ? clickMessages : hoverMessages) {
        if (!MessagePatternMatches(each.object, item) || !level->flags.Evaluate(each.condition)) continue;
        level->controller->ShowSmallHint(this, each.message, each.sound);
        return true;
    }
    return false;
}

// ---- States

Layer* Object::GetCurrentLayer() const {
    return currentState < states.size() ? states[currentState] : nullptr;
}

ImageHandle Object::GetCurrentImage() const {
    const Layer* layer = GetCurrentLayer();
    return layer ? layer->GetImage() : ImageHandle();
}

void Object::NextState(bool wrap) {
    if (currentState + 1 < states.size()) {
        ++currentState;
    } else if (wrap) {
        currentState = 0;
    }
}

void Object::SetVisible(bool visible) {
    Layer* layer = GetCurrentLayer();
    if (!layer || layer->visible == visible) return;
    layer->visible = visible;
    if (shadow) shadow->visible = visible;
}

void Object::FadeVisible(float start, float end, bool show) {
    Layer* layer = GetCurrentLayer();
    if (!layer || layer->visible == show) return;
    FadeLayer(*layer, show, {start, end});
    if (shadow) FadeLayer(*shadow, show, {start, end});
}

void Object::FadeOutShadow() {
    if (shadow) FadeLayer(*shadow, false, kShadowFade);
}

// ---- Questions

const Object::Highlight* Object::FindHighlight() const {
    const size_t index = highlights.size() == 1 ? 0 : currentState;
    return index < highlights.size() ? &highlights[index] : nullptr;
}

HighlightEffect* Object::GetHighlight() const {
    const Highlight* highlight = FindHighlight();
    return highlight ? highlight->effect.get() : nullptr;
}

std::string Object::GetHighlightType() const {
    const Highlight* highlight = FindHighlight();
    return highlight ? highlight->type : "";
}

bool Object::IsHandPointObject() const {
    const std::string highlightType = GetHighlightType();
    return HasHighlight() && (highlightType == "hand_point_mask" || highlightType == "hand_point_star");
}

const ObjectHint::Message* Object::FindHintMessage() const {
    if (!hint) return nullptr;
    for (const ObjectHint::Message& message : hint->messages) {
        if (level->flags.Evaluate(message.flags)) return &message;
    }
    return nullptr;
}

bool Object::IsHintLocked() const {
    if (!hint || (!hint->unlocked.empty() && level->flags.Evaluate(hint->unlocked))) return false;
    return hint->isDefault || FindHintMessage();
}

bool Object::HintUsesDefault() const {
    return hint && (hint->isDefault || !FindHintMessage());
}

std::string Object::GetHintMessage() const {
    const ObjectHint::Message* message = FindHintMessage();
    return message ? message->message : "";
}

EffectObject::EffectObject(Level& level, Layer* layer, const SimpleXmlNode& node) : Object(level) {
    states.push_back(layer);
    LoadEffectList(this, node, level.offset, effects);
}

}  // namespace ispy
