#include "base/ini.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/files.h"

namespace Lark {
namespace {

/// The first item whose name is `name`, or null.
template <class Items, class Member>
auto* Named(Items& items, Member member, std::string_view name) {
    const auto found =
        std::ranges::find_if(items, [&](auto& item) { return EqualsNoCase(item.*member, name); });
    return found != items.end() ? &*found : nullptr;
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == value.back() &&
           (value.front() == '"' || value.front() == '\'');
}

/// Whether a name would read back as itself.
bool IsPlainName(std::string_view name, std::string_view forbidden) {
    return name.find_first_of(forbidden) == name.npos && Trim(name) == name;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    if (text.starts_with(kUtf8Signature)) text.remove_prefix(kUtf8Signature.size());
    Section* section = &Obtain("");
    for (const std::string& line : SplitString("\r\n", text)) {
        const size_t equals = line.find('=');
        if (line.starts_with('[')) {
            section = &Obtain(Trim(line.substr(1, line.find(']') - 1)));
        } else if (line.starts_with(';') || equals == 0 || equals == line.npos) {
            section->lines.push_back({"", line});
        } else {
            section->lines.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
        }
    }
}

bool IniFile::Load(std::string_view path) {
    const auto text = platform::ReadWholeFile(path);
    *this = IniFile(text.value_or(""));
    return text.has_value();
}

bool IniFile::Save(std::string_view path) const {
    return platform::ReplaceFile(path, ToText());
}

std::string IniFile::ToText() const {
    std::string text;
    for (const Section& section : sections) {
        if (!section.name.empty()) text += (text.empty() ? "[" : "\n[") + section.name + "]\n";
        for (const Line& line : section.lines) {
            text += (line.key.empty() ? "" : line.key + '=') + line.value + '\n';
        }
    }
    return text;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const Section* found = Named(sections, &Section::name, section);
    const Line* line = found && !key.empty() ? Named(found->lines, &Line::key, key) : nullptr;
    if (!line) return std::nullopt;
    return IsQuoted(line->value) ? line->value.substr(1, line->value.size() - 2) : line->value;
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const auto value = Find(section, key);
    return value ? LeadingInt(*value) : fallback;
}

double IniFile::GetDouble(std::string_view section, std::string_view key, double fallback) const {
    const auto value = Find(section, key);
    return value ? LeadingDouble(*value) : fallback;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections) {
        if (!section.name.empty()) names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = Named(sections, &Section::name, section)) {
        for (const Line& line : found->lines) {
            if (!line.key.empty()) keys.push_back(line.key);
        }
    }
    return keys;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsPlainName(section, "]\r\n") || !IsPlainName(key, "=\r\n") || key.empty() || key.starts_with(';') ||
        key.starts_with('[') || value.find_first_of("\r\n") != value.npos) {
        return false;
    }
    std::vector<Line>& lines = Obtain(section).lines;
    Line* line = Named(lines, &Line::key, key);
    if (!line) line = &lines.emplace_back(Line{std::string(key), ""});
    line->value = value;
    if (IsQuoted(value) || Trim(value) != value) line->value = '"' + line->value + '"';
    return true;
}

bool IniFile::Remove(std::string_view section, std::string_view key) {
    Section* found = Named(sections, &Section::name, section);
    return found && !key.empty() &&
           std::erase_if(found->lines, [&](const Line& line) { return EqualsNoCase(line.key, key); }) > 0;
}

bool IniFile::RemoveSection(std::string_view section) {
    return std::erase_if(sections, [&](const Section& each) { return EqualsNoCase(each.name, section); }) > 0;
}

IniFile::Section& IniFile::Obtain(std::string_view section) {
    if (Section* found = Named(sections, &Section::name, section)) return *found;
    // Keys without a heading can only stand at the top.
    return *sections.insert(section.empty() ? sections.begin() : sections.end(), {std::string(section), {}});
}

}  // namespace Lark
