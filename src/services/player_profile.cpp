#include "services/player_profile.h"

#include "base/xml/simple_xml.h"

bool PlayerProfile::Load(const std::string& path) {
    const SimpleXml xml(path);
    const SimpleXmlNode profile = xml.GetRoot("Profile");
    // `End` is written last, so a file that was cut short cannot pass for one with less progress.
    if (!xml.IsOk() || !profile.HasChild("End")) return false;

    name = profile.GetString("name");
    score = profile.GetInt("score");
    relaxed = profile.GetChild("Mode").GetBool("relaxed");
    const SimpleXmlNode options = profile.GetChild("Options");
    disableTips = options.GetBool("disable_tips");
    disableEyeCandies = options.GetBool("disable_eyecandies");
    const SimpleXmlNode counts = profile.GetChild("Hints");
    hints = {counts.GetInt("object"), counts.GetInt("region"), counts.GetInt("wand"),
             counts.GetInt("diamonds")};
    journalValue = profile.GetChild("Journal").GetFloat("value");
    journalShowValue = profile.GetChild("Journal").GetFloat("show_value");

    completedLevels.clear();
    for (const auto& level : profile.Children("Completed")) SetLevelCompleted(level.GetString("level"));
    helpSeen.clear();
    for (const auto& topic : profile.Children("HelpSeen")) SetHelpSeen(topic.GetString("key"), true);
    return true;
}

std::string PlayerProfile::ToText() const {
    SimpleXml xml;
    SimpleXmlNode profile = xml.AddRoot("Profile");
    profile.SetString("name", name);
    profile.SetInt("score", score);
    profile.AddChild("Mode").SetBool("relaxed", relaxed);

    SimpleXmlNode options = profile.AddChild("Options");
    options.SetBool("disable_tips", disableTips);
    options.SetBool("disable_eyecandies", disableEyeCandies);

    SimpleXmlNode counts = profile.AddChild("Hints");
    counts.SetInt("object", hints.object);
    counts.SetInt("region", hints.region);
    counts.SetInt("wand", hints.wand);
    counts.SetInt("diamonds", hints.diamonds);

    SimpleXmlNode journal = profile.AddChild("Journal");
    journal.SetFloat("value", journalValue);
    journal.SetFloat("show_value", journalShowValue);

    for (const auto& level : completedLevels) profile.AddChild("Completed").SetString("level", level);
    for (const auto& [key, seen] : helpSeen) {
        if (seen) profile.AddChild("HelpSeen").SetString("key", key);
    }
    profile.AddChild("End");
    return xml.ToText();
}
