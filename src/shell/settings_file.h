// Typed values in an INI file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/ini.h"

namespace Lark {

using SettingValue = std::variant<std::string, std::vector<uint8_t>, int>;

/// A key is split at its last backslash into section and name; without one it is in "settings".
/// The file is read once, at the first use, and rewritten whole, atomically, for each change; changes
/// made between `BeginChanges` and `EndChanges` are written together at the end. Only one process
/// may use a file at a time.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path(std::move(path)) {}

    [[nodiscard]] const std::string& GetPath() const { return path; }
    /// A missing key reads as an empty string.
    [[nodiscard]] SettingValue Read(const std::string& key) { return ValueOf(ReadText(key)); }
    /// The value as the file spells it.
    [[nodiscard]] std::string ReadText(const std::string& key);
    static SettingValue ValueOf(const std::string& text);
    /// False when the file cannot be written, or is there and cannot be read; within changes that are
    /// written together only the latter.
    bool Write(const std::string& key, const SettingValue& value);
    void Delete(const std::string& key);

    /// These nest. The end tells whether what was changed since the outermost beginning is written.
    void BeginChanges() { ++openChanges; }
    bool EndChanges();

private:
    IniFile& Contents();
    bool Store();

    std::string path;
    std::optional<IniFile> contents;
    /// A file that is there but cannot be read must not be replaced by one with a few keys.
    bool unreadable = false;
    int openChanges = 0;
    bool changed = false;
};

}  // namespace Lark
