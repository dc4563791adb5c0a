#include "ispy/actions/level_actions.h"

#include "base/xml/simple_xml.h"
#include "ispy/level.h"

namespace ispy {

void ChangeFlagAction::LoadOwn(const SimpleXmlNode& node) {
    entries = {{"", node.GetString("set"), node.GetString("clear")}};
    for (const SimpleXmlNode& each : node.Children("Condition")) {
        entries.push_back({each.GetString("state"), each.GetString("set"), each.GetString("clear")});
    }
}

void ChangeFlagAction::Perform() {
    Flags& flags = GetLevel().flags;
    std::vector<const Entry*> selected;
    for (const Entry& entry : entries) {
        if (flags.Evaluate(entry.state)) selected.push_back(&entry);
    }
    for (const Entry* entry : selected) {
        flags.AddFlags(entry->set);
        flags.RemoveFlags(entry->clear);
    }
}

void TimerAction::LoadOwn(const SimpleXmlNode& node) {
    id = node.GetString("id");
    time = node.GetFloat("time");
    timeMax = node.GetFloat("time_max", time);
    multi = node.GetBool("multi");
    stop = node.GetBool("stop");
}

void TimerAction::Perform() {
    if (stop) {
        GetLevel().StopTimer(id);
    } else {
        GetLevel().SetTimer(id, time, timeMax, multi);
    }
}

void SublocationAction::LoadOwn(const SimpleXmlNode& node) {
    location = node.GetString("location");
    show = node.GetBool("show", true);
}

void SublocationAction::Perform() {
    GetLevel().ShowSubLocation(location, show);
}

}  // namespace ispy
