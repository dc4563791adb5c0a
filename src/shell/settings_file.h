// Typed values in an INI file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Lark {

using SettingValue = std::variant<std::string, std::vector<uint8_t>, int>;

/// A key is split at its last backslash into section and name; without one it is in "settings".
/// Nothing is cached: every call goes to the file.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path(std::move(path)) {}

    /// A missing key reads as an empty string.
    [[nodiscard]] SettingValue Read(const std::string& key) const { return ValueOf(ReadText(key)); }
    /// The value as the file spells it.
    [[nodiscard]] std::string ReadText(const std::string& key) const;
    static SettingValue ValueOf(const std::string& text);
    bool Write(const std::string& key, const SettingValue& value) const;
    void Delete(const std::string& key) const;

private:
    std::string path;
};

}  // namespace Lark
