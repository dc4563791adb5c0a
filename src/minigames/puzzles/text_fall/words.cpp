#include "minigames/puzzles/text_fall/words.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "services/xml_values.h"

namespace textfall {
namespace {

std::vector<WordRecord> ReadWrongWords(const SimpleXmlNode& parent, const char* name) {
    std::vector<WordRecord> words;
    for (const SimpleXmlNode& node : parent.Children(name))
        words.push_back({XmlReadLocalizedText(node, "value")});
    return words;
}

}  // namespace

Words::Words(const SimpleXml& config)
    : generalWrong(ReadWrongWords(config.GetRoot("WrongWords"), "Word")),
      generalChance(config.GetRoot("WrongWords").GetFloat("coeff_to_choose")) {
    for (const SimpleXmlNode& node : config.GetRoot("Words").Children("Word")) {
        const std::string text = XmlReadLocalizedText(node.GetChild("correct"), "value");
        entries.push_back({{text, true}, {text}, ReadWrongWords(node, "wrong")});
    }
    for (const Entry& entry : entries) remaining.push_back(&entry);
}

bool Words::RemoveRemaining(const std::string& text) {
    const auto found =
        std::ranges::find_if(remaining, [&](const Entry* entry) { return entry->word.text == text; });
    if (found == remaining.end()) return false;
    remaining.erase(found);
    return true;
}

bool Words::IsRemaining(const WordRecord& word) const {
    return std::ranges::any_of(remaining, [&](const Entry* entry) { return &entry->word == &word; });
}

void Words::SetWordColor(int index, const Lark::Color& color) {
    entries[index].word.color = entries[index].twin.color = color;
}

const Words::Entry* Words::PickEntry() const {
    if (!remaining.empty()) return remaining[Lark::GameRandBelow(std::min(window, GetCount()))];
    return entries.empty() ? nullptr : &entries.front();
}

const WordRecord* Words::PickCandidate() const {
    return remaining.empty() ? nullptr : &PickEntry()->word;
}

const WordRecord* Words::PickWrongWord() const {
    if (Lark::RandomFloat(1) < generalChance) return PickUniformly(generalWrong);
    const Entry* entry = PickEntry();
    return entry ? PickUniformly(entry->wrong) : nullptr;
}

const WordRecord* Words::PickTwin() const {
    const Entry* entry = PickEntry();
    return entry ? &entry->twin : nullptr;
}

}  // namespace textfall
