// The actions that go through the scene's controller, and do nothing in a scene that has none.
#pragma once

#include <string>

#include "ispy/actions/action.h"

namespace ispy {

/// Reports a task as done; without a name, the object's own.
class CompleteTaskAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string task;
};

/// Finds the object as if it had been clicked.
class FindAction : public Action {
public:
    using Action::Action;

private:
    void Perform() override;
};

/// Puts the object into the inventory or takes it out.
class InventoryAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    bool add = false;
};

/// Calls what the board has registered under a name.
class CallAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string function;
    std::string parameters;
};

/// Shows a text in the small hint box.
class MessageAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string message;
};

/// Switches the spotlight on or off.
class ActivateSpot : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    bool activate = false;
};

}  // namespace ispy
