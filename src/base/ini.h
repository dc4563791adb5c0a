// An INI file in memory: sections of key=value lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

/// Names ignore letter case, and the first of two equal names counts. Keys before any heading lie in
/// the section "". Blanks around a value, and then one pair of quotes, are not part of it.
/// Comments (";") and lines that mean nothing survive a rewrite.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    /// Reads a file from the disk. False, and empty, when it cannot be read.
    bool Load(std::string_view path);
    /// False when it cannot be written; the old file is then left whole.
    bool Save(std::string_view path) const;
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view section, std::string_view key,
                                        std::string_view fallback = {}) const;
    /// The fallback stands for a missing key; a value that is no number reads as 0.
    [[nodiscard]] int GetInt(std::string_view section, std::string_view key, int fallback = 0) const;
    [[nodiscard]] double GetDouble(std::string_view section, std::string_view key, double fallback = 0) const;

    /// The headings, in the order of the file.
    [[nodiscard]] std::vector<std::string> Sections() const;
    [[nodiscard]] std::vector<std::string> Keys(std::string_view section) const;

    /// False, and no change, when a line cannot hold the texts: a line break, a '=' in the key.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    /// These tell whether there was anything to remove.
    bool Remove(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    struct Line {
        std::string key;    ///< Empty for a line that is no setting.
        std::string value;  ///< As written; the whole line when there is no key.
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    Section& Obtain(std::string_view section);

    std::vector<Section> sections;
};

}  // namespace Lark
