#include "shell/settings_file.h"

#include <string_view>

#include "base/base64.h"
#include "base/ini.h"
#include "base/numbers.h"
#include "platform/files.h"

namespace Lark {
namespace {

constexpr std::string_view kBinaryPrefix = "bn:";
constexpr std::string_view kIntegerPrefix = "dw:";
constexpr std::string_view kStringPrefix = "sz:";

struct IniKey {
    std::string section;
    std::string name;
};

IniKey SplitKey(const std::string& key) {
    const size_t split = key.rfind('\\');
    if (split == std::string::npos) return {"settings", key};
    return {key.substr(0, split), key.substr(split + 1)};
}

std::string ToText(const SettingValue& value) {
    if (const auto* number = std::get_if<int>(&value))
        return std::string(kIntegerPrefix) + std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return text->substr(0, text->find('\0'));
    return std::string(kBinaryPrefix) + Base64Encode(std::get<std::vector<uint8_t>>(value));
}

}  // namespace

SettingValue SettingsFile::ValueOf(const std::string& text) {
    if (text.starts_with(kBinaryPrefix)) return Base64Decode(text.substr(kBinaryPrefix.size()));
    if (text.starts_with(kIntegerPrefix)) return LeadingInt(text.substr(kIntegerPrefix.size()));
    return text.starts_with(kStringPrefix) ? text.substr(kStringPrefix.size()) : text;
}

IniFile& SettingsFile::Contents() {
    if (!contents) {
        contents.emplace();
        unreadable = !contents->Load(path) && platform::FileExists(path);
    }
    return *contents;
}

std::string SettingsFile::ReadText(const std::string& key) {
    const auto [section, name] = SplitKey(key);
    return Contents().GetString(section, name);
}

bool SettingsFile::Write(const std::string& key, const SettingValue& value) {
    const auto [section, name] = SplitKey(key);
    IniFile& file = Contents();
    if (unreadable) return false;
    const std::string text = ToText(value);
    if (file.Find(section, name) == text) return true;
    if (!file.Set(section, name, text)) return false;
    changed = true;
    return openChanges > 0 || Store();
}

void SettingsFile::Delete(const std::string& key) {
    const auto [section, name] = SplitKey(key);
    if (Contents().Remove(section, name) && !unreadable) {
        changed = true;
        if (openChanges == 0) Store();
    }
}

bool SettingsFile::EndChanges() {
    if (openChanges > 0 && --openChanges > 0) return true;
    return !changed || Store();
}

bool SettingsFile::Store() {
    // What could not be written stays changed, and goes with the next change.
    changed = !contents->Save(path);
    return !changed;
}

}  // namespace Lark
