#include "services/texts.h"

#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "services/game_services.h"
#include "services/player_profile.h"

namespace {

constexpr std::string_view kPlayerName = "%PLAYERNAME%";

const std::string& FindIn(const TextTable& table, std::string_view id) {
    static const std::string kNoText;
    const auto found = table.find(id);
    return found == table.end() ? kNoText : found->second;
}

}  // namespace

Texts::Texts(const std::string& path) {
    const SimpleXml xml(path);
    if (!xml.IsOk()) return;
    for (SimpleXmlNode entry = xml.GetRoot("text"); entry; entry.Next()) {
        const std::string id = entry.GetString("id");
        texts[id] = entry.GetString("value");
        if (id.starts_with("INCORRECT_APPLY")) incorrectApplyTexts.push_back(texts[id]);
    }
}

std::string Texts::GetText(std::string_view id) const {
    if (!texts.contains(id)) return "Undefined text: " + std::string(id);
    std::string text = FindText(id);
    if (const size_t at = text.find(kPlayerName); at != std::string::npos) {
        text.replace(at, kPlayerName.size(), GameServices::Instance().GetProfile().name);
    }
    return text;
}

const std::string& Texts::FindText(std::string_view id) const {
    return FindIn(texts, id);
}

std::string Texts::GetRandomIncorrectApplyText() const {
    if (incorrectApplyTexts.empty()) return {};
    return incorrectApplyTexts[Lark::GameRandBelow(static_cast<int>(incorrectApplyTexts.size()))];
}

void Texts::SetText(std::string_view id, std::string text) {
    if (const auto found = texts.find(id); found != texts.end()) found->second = std::move(text);
}

LevelTexts::LevelTexts(const std::string& path) {
    const SimpleXml xml(path);
    if (!xml.IsOk()) return;
    for (SimpleXmlNode level = xml.GetRoot("level"); level; level.Next()) {
        texts[level.GetString("id")] = level.GetString("name");
    }
    for (SimpleXmlNode entry = xml.GetRoot("text"); entry; entry.Next()) {
        texts[entry.GetString("id")] = entry.GetString("value");
    }
}

std::string LevelTexts::GetText(std::string_view id) const {
    return texts.contains(id) ? FindText(id) : std::string(id);
}

const std::string& LevelTexts::FindText(std::string_view id) const {
    return FindIn(texts, id);
}
