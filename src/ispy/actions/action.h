// One scripted step of a scene, and the lists in which such steps are read and run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SimpleXmlNode;

namespace ispy {

class Action;
class Layer;
class Level;
class Object;
class SceneController;

using ActionList = std::vector<std::unique_ptr<Action>>;

/// By itself it only plays its sound.
class Action {
public:
    /// The owner is the object whose list holds the action.
    explicit Action(Object& owner) : owner(owner) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    void Load(const SimpleXmlNode& node);
    /// Does its work whatever the condition says, plays the sound and, if it is to run once, disables itself.
    void Execute();
    virtual void Reset() { enabled = true; }
    /// Whether the `Action` children of its element are a script of its own.
    [[nodiscard]] virtual bool RunsChildActions() const { return false; }
    /// The name of its class.
    [[nodiscard]] std::string GetTypeName() const;

    Object& owner;
    std::string target;     ///< The name of the object to act on; empty for the owner.
    std::string condition;  ///< A flag expression.
    std::string sound;
    bool once = false;
    bool enabled = true;

protected:
    /// Reads the attributes that the kind adds.
    virtual void LoadOwn(const SimpleXmlNode& /*node*/) {}
    /// A name that leads nowhere makes it do nothing.
    virtual void Perform() {}

    [[nodiscard]] Level& GetLevel() const;
    /// Null when the target names no object.
    [[nodiscard]] Object* GetObject() const;
    /// The named layer or, for an empty name, the object's current one; null when there is none.
    [[nodiscard]] Layer* GetLayer(std::string_view name = {}) const;

private:
    friend bool RunActions(const ActionList& actions, const Object& object);

    bool running = false;
};

/// Letter case does not matter, and a name that is not known gives a plain `Action`.
std::unique_ptr<Action> CreateAction(std::string_view typeName, Object& owner, const SimpleXmlNode& node);

/// Appends the action that the attribute "action" names, which is read from the element itself, and then
/// those of `LoadChildActions`, unless that action runs them itself.
void LoadActionList(Object& owner, const SimpleXmlNode& node, ActionList& actions);
/// Appends one action for each `Action` child, of the type that its "name" gives.
void LoadChildActions(Object& owner, const SimpleXmlNode& node, ActionList& actions);

/// Executes each enabled action whose condition holds when its turn comes; true when any was executed.
/// A list that sets itself off again is not entered a second time.
bool RunActions(const ActionList& actions, const Object& object);

}  // namespace ispy
