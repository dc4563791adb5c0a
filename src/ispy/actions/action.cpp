#include "ispy/actions/action.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "ispy/class_name.h"
#include "ispy/level.h"
#include "services/game_services.h"

namespace ispy {

void Action::Load(const SimpleXmlNode& node) {
    condition = node.GetString("condition");
    target = node.GetString("target");
    once = node.GetBool("once");
    sound = node.GetString("sound");
    LoadOwn(node);
}

void Action::Execute() {
    running = true;
    Perform();
    running = false;
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
    if (once) enabled = false;
}

std::string Action::GetTypeName() const {
    return ClassName(typeid(*this));
}

Level& Action::GetLevel() const {
    return *owner.level;
}

Object* Action::GetObject() const {
    return target.empty() ? &owner : GetLevel().FindObject(target);
}

Layer* Action::GetLayer(std::string_view name) const {
    if (!name.empty()) return GetLevel().FindLayer(name);
    const Object* object = GetObject();
    return object ? object->GetCurrentLayer() : nullptr;
}

bool RunActions(const ActionList& actions, const Object& object) {
    if (std::ranges::any_of(actions, &Action::running)) return false;
    bool ran = false;
    for (const auto& action : actions) {
        if (!action->enabled || !object.level->flags.Evaluate(action->condition)) continue;
        action->Execute();
        ran = true;
    }
    return ran;
}

}  // namespace ispy
