// What a scene asks the player to find, and in which order. The task list gives these their meaning.
#pragma once

#include <string>
#include <vector>

class SimpleXmlNode;

namespace ispy {

class Object;

struct TaskRecord {
    std::string name;
    Object* object = nullptr;  ///< Null when the scene has no such object.
    bool hidden = false;
    bool blocker = false;
    bool story = false;
    std::string hint;  ///< Already translated.
};

/// What must be so before a task is offered.
struct Dependency {
    void Load(const SimpleXmlNode& node);

    std::string flags;               ///< An expression.
    std::vector<std::string> tasks;  ///< To be done first.
    std::string next;
    int priority = 0;
};

}  // namespace ispy
