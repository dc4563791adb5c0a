#include "shell/debug/mod_val.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "base/diag/warning.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "platform/files.h"
#include "platform/loaded_image.h"
#include "platform/process.h"
#include "shell/app_base.h"
#include "shell/debug/mod_val_reparse.h"
#include "shell/debug/mod_val_source.h"

namespace Lark {
namespace {

using platform::MessageStyle;

constexpr std::string_view kMark = "LARKMODVAL";

struct Location {
    std::string path;
    int line;
    int serial;  ///< Rises from one use to the next.
};

struct SourceFile {
    struct Use {
        ModValTag tag;
        int serial;
    };
    bool registered = false;
    std::map<int, Use> lines;
};

std::map<std::string, SourceFile>& GetModValFileMap() {
    static std::map<std::string, SourceFile> files;
    return files;
}

std::deque<ModValRecord>& Records() {
    static std::deque<ModValRecord> records;
    return records;
}

/// From "<path><line>,<serial>".
std::optional<Location> SplitModValLocation(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const size_t comma = text.find_last_not_of(kDigits);
    if (comma == std::string_view::npos || text[comma] != ',' || comma + 1 == text.size()) return {};
    const size_t pathEnd = text.substr(0, comma).find_last_not_of(kDigits) + 1;
    if (pathEnd == 0 || pathEnd == comma) return {};
    return Location{std::string(text.substr(0, pathEnd)), LeadingInt(text.substr(pathEnd)),
                    LeadingInt(text.substr(comma + 1))};
}

/// It reads across every variable of the program, which is no business of a sanitizer's.
__attribute__((no_sanitize("address", "thread"))) char* FindModValText(char* from, const char* end) {
    const char* mark = kMark.data();
    const size_t length = kMark.size();
    for (; from + length <= end; ++from) {
        size_t same = 0;
        while (same < length && from[same] == mark[same]) ++same;
        if (same == length) return from;
    }
    return nullptr;
}

void ScanModValBlock(std::span<char> block) {
    const char* end = block.data() + block.size();
    char* mark = block.data() + ModValTag::kMarkOffset;
    for (; (mark = FindModValText(mark, end)); mark += kMark.size()) {
        const char* text = mark + kMark.size();
        const std::optional<Location> location = SplitModValLocation({text, strnlen(text, end - text)});
        if (!location) continue;
        const SourceFile::Use use{ModValTag(mark - ModValTag::kMarkOffset), location->serial};
        auto& first = GetModValFileMap()[location->path].lines.emplace(location->line, use).first->second;
        if (use.serial < first.serial) first = use;
    }
}

void ScanModValTags() {
    for (const std::span<char> segment : platform::WritableProgramSegments()) ScanModValBlock(segment);
}

/// A compiler's cache makes paths relative to the build folder, which is the program's or one above it.
std::string LocateSource(const std::string& path) {
    if (path.starts_with('/') || platform::FileExists(path)) return path;
    for (std::string folder = GetFileFolder(platform::ProgramPath()); !folder.empty();
         folder = GetFileFolder(folder)) {
        std::string candidate = AddTrailingSlash(folder) + path;
        if (platform::FileExists(candidate)) return candidate;
    }
    return path;
}

std::optional<ModValRecord> ParseArgument(std::string_view argument) {
    if (auto text = ParseModValString(argument)) return ModValRecord{.overridden = true, .text = *text};
    if (auto integer = ParseModValInt(argument)) return ModValRecord{.overridden = true, .integer = *integer};
    if (auto real = ParseModValDouble(argument)) return ModValRecord{.overridden = true, .real = *real};
    return {};
}

bool Complain(const std::string& text, const std::string& caption, MessageStyle style) {
    if (AppInstance) {
        AppInstance->MessageBox(text, caption, style);
    } else {
        DebugOutput("%s %s\n", caption.c_str(), text.c_str());
    }
    return false;
}

bool ReparseFile(const std::string& path, const SourceFile& file) {
    const std::optional<std::string> source = platform::ReadWholeFile(LocateSource(path));
    if (!source) {
        return Complain("ERROR: Unable to open " + path + " for reparsing.", "MODVAL ERROR!",
                        MessageStyle::Error);
    }
    auto unread = file.lines;
    const auto error = ScanModValSource(path, *source, [&unread](int line, std::string_view argument) {
        const auto use = unread.extract(line);
        if (!use) return true;
        const std::optional<ModValRecord> value = ParseArgument(argument);
        if (value) use.mapped().tag.Record() = *value;
        return value.has_value();
    });
    return !error || Complain(*error, "MODVAL ERROR", MessageStyle::Error);
}

}  // namespace

ModValRecord& ModValTag::Record() const {
    if (bytes[0] != 0) return RegisterModVal(*this);
    uint32_t index = 0;
    std::memcpy(&index, bytes + 1, sizeof index);
    return Records()[index];
}

ModValRecord& RegisterModVal(ModValTag tag) {
    if (const auto location = SplitModValLocation(tag.bytes + ModValTag::kLocationOffset)) {
        GetModValFileMap()[location->path].registered = true;
    }
    const auto index = static_cast<uint32_t>(Records().size());
    tag.bytes[0] = 0;
    std::memcpy(tag.bytes + 1, &index, sizeof index);
    return Records().emplace_back();
}

bool ReparseModVals() {
    static int64_t referenceTime = 0;
    if (referenceTime == 0) {
        referenceTime = GetFileTime(platform::ProgramPath());
        ScanModValTags();
    }

    bool changed = false;
    std::string parsed;
    for (const auto& [path, file] : GetModValFileMap()) {
        if (!file.registered) continue;
        if (const int64_t written = GetFileTime(LocateSource(path)); written > referenceTime) {
            referenceTime = written;
            changed = true;
        }
        parsed += "\r\n  " + path;
        if (!ReparseFile(path, file)) return false;
    }
    return changed || Complain("WARNING: No file changes detected.  Files parsed: " +
                                   (parsed.empty() ? "\r\n  none" : parsed),
                               "MODVAL WARNING!", MessageStyle::Warning);
}

}  // namespace Lark
