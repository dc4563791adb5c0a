#include "services/mana.h"

#include <algorithm>

#include "base/xml/simple_xml.h"

void Mana::Load(const SimpleXml& globals) {
    const SimpleXmlNode settings = globals.GetRoot("Mana");
    maximum = std::max(settings.GetFloat("max"), 1.0f);
    current = std::clamp(settings.GetFloat("start"), 0.0f, maximum);
    growth = settings.GetFloat("grow");
    penalty = settings.GetFloat("penalty");
    bonus = settings.GetFloat("bonus");

    for (SimpleXmlNode entry = globals.GetRoot("HintCost"); entry; entry.Next()) {
        HintCost& hint = hintCosts[entry.GetString("hint")];
        hint = {entry.GetFloat("cost"), entry.GetFloat("show", hint.show),
                entry.GetFloat("delay", hint.delay), entry.GetInt("repeat", hint.repeat)};
    }
}

void Mana::AddMana(float delta) {
    current = std::min(std::max(0.0f, current + delta), maximum);
}

HintCost Mana::GetHintCost(std::string_view kind) const {
    const auto found = hintCosts.find(kind);
    return found == hintCosts.end() ? HintCost{} : found->second;
}
