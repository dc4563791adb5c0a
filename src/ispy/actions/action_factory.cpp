// Which type name of the scene files makes which action.
#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "ispy/actions/action.h"
#include "ispy/actions/board_actions.h"
#include "ispy/actions/controller_actions.h"
#include "ispy/actions/level_actions.h"
#include "ispy/actions/picture_actions.h"

namespace ispy {
namespace {

template <class Kind>
std::unique_ptr<Action> Make(Object& owner) {
    return std::make_unique<Kind>(owner);
}

struct ActionType {
    std::string_view name;
    std::unique_ptr<Action> (*make)(Object& owner);
};

constexpr ActionType kActionTypes[] = {
    {"ChangeFlag", Make<ChangeFlagAction>},
    {"SwitchLayer", Make<SwitchLayerAction>},
    {"ObjectState", Make<ObjectStateAction>},
    {"CompleteTask", Make<CompleteTaskAction>},
    {"StartEffect", Make<StartEffectAction>},
    {"LayerState", Make<LayerStateAction>},
    {"FindObject", Make<FindAction>},
    {"Animation", Make<AnimationAction>},
    {"Call", Make<CallAction>},
    {"StopEffects", Make<StopEffectsAction>},
    {"SubLocation", Make<SublocationAction>},
    {"Timer", Make<TimerAction>},
    {"Inventory", Make<InventoryAction>},
    {"RemoveLayer", Make<RemoveLayerAction>},
    {"Zoom", Make<ZoomAction>},
    {"ZOrder", Make<ZOrderAction>},
    {"Message", Make<MessageAction>},
    {"ActivateSpot", Make<ActivateSpot>},
    {"TutorialDialog", Make<TutorialDialogAction>},
    {"Journal", Make<JournalAction>},
};

}  // namespace

std::unique_ptr<Action> CreateAction(std::string_view typeName, Object& owner, const SimpleXmlNode& node) {
    const auto type = std::ranges::find_if(
        kActionTypes, [typeName](const ActionType& each) { return Lark::EqualsNoCase(each.name, typeName); });
    auto action = type == std::end(kActionTypes) ? Make<Action>(owner) : type->make(owner);
    action->Load(node);
    return action;
}

void LoadActionList(Object& owner, const SimpleXmlNode& node, ActionList& actions) {
    if (node.HasAttribute("action")) {
        actions.push_back(CreateAction(node.GetString("action"), owner, node));
        if (actions.back()->RunsChildActions()) return;
    }
    LoadChildActions(owner, node, actions);
}

void LoadChildActions(Object& owner, const SimpleXmlNode& node, ActionList& actions) {
    for (const SimpleXmlNode& child : node.Children("Action")) {
        actions.push_back(CreateAction(child.GetString("name"), owner, child));
    }
}

}  // namespace ispy
