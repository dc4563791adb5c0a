#include "ispy/actions/controller_actions.h"

#include "base/xml/simple_xml.h"
#include "ispy/level.h"
#include "ispy/scene_controller.h"

namespace ispy {
namespace {

/// Null also when there is no object.
SceneController* ControllerOf(const Object* object) {
    return object ? object->level->controller : nullptr;
}

}  // namespace

void CompleteTaskAction::LoadOwn(const SimpleXmlNode& node) {
    task = node.GetString("task");
}

void CompleteTaskAction::Perform() {
    SceneController* controller = ControllerOf(&owner);
    Object* object = GetObject();
    if (!controller || (task.empty() && !object)) return;
    controller->OnTaskObjectFound(task.empty() ? object->taskName : task, object);
}

void FindAction::Perform() {
    Object* object = GetObject();
    if (SceneController* controller = ControllerOf(object)) controller->ForceFind(object);
}

void InventoryAction::LoadOwn(const SimpleXmlNode& node) {
    add = node.GetBool("add");
}

void InventoryAction::Perform() {
    Object* object = GetObject();
    SceneController* controller = ControllerOf(object);
    if (!controller) return;
    if (add) {
        controller->AddToInventory(object);
    } else {
        controller->RemoveFromInventory(object);
    }
}

void CallAction::LoadOwn(const SimpleXmlNode& node) {
    function = node.GetString("function");
    parameters = node.GetString("params");
}

void CallAction::Perform() {
    Object* object = GetObject();
    if (SceneController* controller = ControllerOf(object))
        controller->CallNamed(function, object, parameters);
}

void MessageAction::LoadOwn(const SimpleXmlNode& node) {
    message = node.GetString("message");
}

void MessageAction::Perform() {
    if (SceneController* controller = ControllerOf(&owner)) controller->ShowSmallHint(nullptr, message, "");
}

void ActivateSpot::LoadOwn(const SimpleXmlNode& node) {
    activate = node.GetBool("activate");
}

void ActivateSpot::Perform() {
    if (SceneController* controller = ControllerOf(&owner)) controller->spotActive = activate;
}

}  // namespace ispy
