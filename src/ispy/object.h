// One interactive thing of a scene: something to find, an item, a door. Its states are layers of the level,
// and all that it does is scripted by its `Object` element.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ispy/actions/action.h"
#include "ispy/effects/effect.h"
#include "ispy/object_records.h"

namespace ispy {

class HighlightEffect;
class Layer;
class Level;

/// How the task list shows an object.
enum class TaskView { None = 0, Text = 1, Contour = 2 };

enum class MessageKind { Hover, Click };

/// The reactions that answer a bool say whether any action ran. An `item` is the one in hand, or null.
class Object {
public:
    explicit Object(Level& level);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void Load(const SimpleXmlNode& node);
    /// Once all the level's objects exist.
    void ResolveLinks();
    void RestartIdleEffects();
    /// Drops the scripts, effects and records; the name, states and switches stay.
    void Clear();

    // ---- Reactions

    bool OnClick() { return RunActions(clickActions, *this); }
    bool OnUse() { return RunActions(useActions, *this); }
    bool OnApply(const Object* item) { return RunItemHandlers(applyHandlers, item); }
    void OnHover(bool entering, const Object* item = nullptr);
    bool OnTimer(std::string_view timerName);
    bool CheckFlagTriggers();
    void OnDragStart();
    bool OnDrop();
    void OnDragCancel();
    /// Has the controller show the first message that fits; false when none does.
    bool FindMessage(MessageKind kind, const Object* item);
    /// The once-only actions and handlers of its script that have run, by their place among its once-only
    /// ones in the order of the file.
    [[nodiscard]] std::vector<int> GetSpentOnceOnly() const;
    [[nodiscard]] int CountOnceOnly() const;
    /// Marks what `GetSpentOnceOnly` gave as spent; a place beyond `CountOnceOnly` is passed over.
    void SetSpentOnceOnly(const std::vector<int>& spent);

    // ---- States

    /// Null for an object that has no picture.
    [[nodiscard]] Layer* GetCurrentLayer() const;
    /// Showing the new state and hiding the old one is left to the caller.
    void NextState(bool wrap);
    /// These two take the shadow along, and do nothing when the current state is so already.
    void SetVisible(bool visible);
    void FadeVisible(float start, float end, bool show);
    void FadeOutShadow();

    // ---- Questions

    [[nodiscard]] bool IsActive(bool ignoreActiveSwitch = false) const {
        return enabled && (ignoreActiveSwitch || active);
    }
    [[nodiscard]] bool HasInventoryItem() const { return inventoryItem != nullptr; }
    [[nodiscard]] bool HasApplyHandlers() const { return !applyHandlers.empty(); }
    [[nodiscard]] int GetType() const { return type; }
    /// It stays in the scene when it is found.
    [[nodiscard]] bool IsNoRemove() const { return noRemove; }
    /// As an item, it is used on whatever its cursor picture touches.
    [[nodiscard]] bool IsApplyByRect() const { return applyByRect; }
    [[nodiscard]] bool HideCursorOnUse() const { return hideCursorOnUse; }
    [[nodiscard]] bool CanUseInventory() const { return canUseInventory; }
    [[nodiscard]] bool NoHintScale() const { return noHintScale; }

    /// That of the current state, unless one serves for all; it may be null.
    [[nodiscard]] HighlightEffect* GetHighlight() const;
    [[nodiscard]] std::string GetHighlightType() const;
    [[nodiscard]] bool HasHighlight() const { return enabled && GetHighlight(); }
    [[nodiscard]] bool IsHandPointObject() const;

    [[nodiscard]] bool IsHintLocked() const;
    [[nodiscard]] bool HintUsesDefault() const;
    /// The text id of the first hint message whose flags hold, or "".
    [[nodiscard]] std::string GetHintMessage() const;

    /// Never null. Its scripts act on this level, which is the close-up for an object that was moved into
    /// one.
    Level* level;
    std::string name;
    std::string taskName;
    std::string subLocationName;

    std::vector<Layer*> states;
    size_t currentState = 0;
    Layer* shadow = nullptr;
    ImageHandle contour;
    TaskView taskView = TaskView::None;

    // Each is null unless the object's element has it.
    std::unique_ptr<InventoryItemInfo> inventoryItem;
    std::unique_ptr<DragInfo> drag;
    std::unique_ptr<ObjectHint> hint;

    ActionList clickActions;

    bool enabled = true;  ///< Switched by the task list.
    bool active = true;   ///< Switched by the scene's scripts.
    bool found = false;
    bool clicker = false;      ///< It is a thing to find.
    bool specialFind = false;  ///< A click does not find it; a script does.
    bool multitask = false;    ///< The task list disables it after each find.
    bool noRemove = false;

private:
    struct Highlight {
        std::string type;
        std::unique_ptr<HighlightEffect> effect;
    };

    void LoadStates(const SimpleXmlNode& node);
    void LoadInventoryItem(const SimpleXmlNode& node);
    void LoadHandlers(const SimpleXmlNode& node);
    void LoadEffects(const SimpleXmlNode& node);
    void LoadPlacement(const SimpleXmlNode& node) const;
    void LoadHighlights(const SimpleXmlNode& node);
    void LoadTaskView(const SimpleXmlNode& node);

    bool RunItemHandlers(const std::vector<HandlerEntry>& handlers, const Object* item);
    /// Calls `visit` (switch, value when spent) on each once-only part of the script, in the order of the
    /// file.
    template <class Self, class Visit>
    static void VisitOnceOnly(Self& object, const Visit& visit);
    [[nodiscard]] ImageHandle GetCurrentImage() const;
    [[nodiscard]] const Highlight* FindHighlight() const;
    [[nodiscard]] const ObjectHint::Message* FindHintMessage() const;

    ActionList useActions;
    std::vector<HandlerEntry> applyHandlers;
    std::vector<HandlerEntry> hoverHandlers;
    std::vector<HandlerEntry> flagHandlers;
    std::vector<HandlerEntry> timerHandlers;
    EffectList idleEffects;
    EffectList hoverEffects;
    std::vector<ObjectMessage> hoverMessages;
    std::vector<ObjectMessage> clickMessages;
    std::vector<Highlight> highlights;

    int type = 0;
    bool applyByRect = false;
    bool hideCursorOnUse = false;
    bool canUseInventory = true;
    bool noHintScale = false;
};

/// An object without a script, which only carries effects on one layer. It does not own the layer.
class EffectObject : public Object {
public:
    /// The layer may be null.
    EffectObject(Level& level, Layer* layer, const SimpleXmlNode& node);

    EffectList effects;
};

}  // namespace ispy
