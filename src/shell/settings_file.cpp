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

std::string SettingsFile::ReadText(const std::string& key) const {
    const auto [section, name] = SplitKey(key);
    IniFile file;
    file.Load(path);
    return file.GetString(section, name);
}

bool SettingsFile::Write(const std::string& key, const SettingValue& value) const {
    const auto [section, name] = SplitKey(key);
    IniFile file;
    // A file that is there but cannot be read must not be replaced by one with a single key.
    if (!file.Load(path) && platform::FileExists(path)) return false;
    const std::string text = ToText(value);
    return file.Find(section, name) == text || (file.Set(section, name, text) && file.Save(path));
}

void SettingsFile::Delete(const std::string& key) const {
    const auto [section, name] = SplitKey(key);
    if (IniFile file; file.Load(path) && file.Remove(section, name)) file.Save(path);
}

}  // namespace Lark
