// The actions that work the level's flags, timers and close-ups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ispy/actions/action.h"

namespace ispy {

/// Sets and clears flags. Every condition is judged by the flags as they were before the action.
class ChangeFlagAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    struct Entry {
        std::string state;
        std::string set;
        std::string clear;
    };

    std::vector<Entry> entries;
};

/// Starts or stops a timer.
class TimerAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string id;
    float time = 0;
    float timeMax = 0;
    bool multi = false;
    bool stop = false;
};

/// Opens or closes a close-up.
class SublocationAction : public Action {
public:
    using Action::Action;
    SublocationAction(Object& owner, std::string location, bool show)
        : Action(owner), location(std::move(location)), show(show) {}

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string location;
    bool show = true;
};

}  // namespace ispy
