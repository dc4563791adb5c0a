#include "shell/debug/mod_val_source.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace Lark {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// What stands before the closing parenthesis, if it holds a digit.
std::optional<std::string_view> NumberText(std::string_view text) {
    const size_t end = text.find(')');
    if (end == std::string_view::npos || std::ranges::none_of(text.substr(0, end), IsDigit)) return {};
    return text.substr(0, end);
}

/// Whether the text ends in the macro's name, behind something that is no letter.
bool EndsInMacroName(std::string_view text) {
    if (!text.empty() && text.back() >= '1' && text.back() <= '9') text.remove_suffix(1);
    return text.size() >= 2 && text.back() == 'M' && !IsLetter(text[text.size() - 2]);
}

enum class Within { Code, String, LineComment, BlockComment };

const char* UnclosedName(Within within) {
    return within == Within::String ? "quotes" : within == Within::LineComment ? "c++ comment" : "c comment";
}

/// Follows one line from the state in which the last one ended. False when `visit` refuses a use.
bool ScanLine(std::string_view line, Within& within, const std::function<bool(std::string_view)>& visit) {
    for (size_t at = 0; at < line.size() && within != Within::LineComment; ++at) {
        const auto takes = [&](std::string_view token) {
            if (!line.substr(at).starts_with(token)) return false;
            at += token.size() - 1;
            return true;
        };
        if (within == Within::String) {
            if (!takes("\\\\") && !takes("\\\"") && takes("\"")) within = Within::Code;
        } else if (within == Within::BlockComment) {
            if (takes("*/")) within = Within::Code;
        } else if (takes("'\"'") || takes("'\\\"'")) {
            continue;  // A quote as a character opens no string.
        } else if (takes("\"")) {
            within = Within::String;
        } else if (takes("//")) {
            within = Within::LineComment;
        } else if (takes("/*")) {
            within = Within::BlockComment;
        } else if (line[at] == '(' && EndsInMacroName(line.substr(0, at)) && !visit(line.substr(at + 1))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::map<std::string, int, std::less<>>& ModValNamedConstants() {
    static std::map<std::string, int, std::less<>> constants;
    return constants;
}

std::optional<std::string> ParseModValString(std::string_view text) {
    constexpr std::string_view kEscapes = "\"\\nt";
    constexpr std::string_view kMeanings = "\"\\\n\t";
    if (!text.starts_with('"')) return {};
    std::string value;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') return value;
        if (text[at] != '\\') {
            value += text[at];
            continue;
        }
        const size_t escape = ++at < text.size() ? kEscapes.find(text[at]) : std::string_view::npos;
        if (escape == std::string_view::npos) return {};
        value += kMeanings[escape];
    }
    return {};
}

std::optional<int> ParseModValInt(std::string_view text) {
    const auto nameEnd =
        std::ranges::find_if(text, [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '_'; });
    const auto named = ModValNamedConstants().find(std::string_view(text.begin(), nameEnd));
    if (named != ModValNamedConstants().end()) return named->second;

    const std::optional<std::string_view> number = NumberText(text);
    int value = 0;
    return number && StringToInt(ToLower(*number), value) ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseModValDouble(std::string_view text) {
    std::optional<std::string_view> number = NumberText(text);
    if (number && number->ends_with('f')) number->remove_suffix(1);
    double value = 0;
    return number && StringToDouble(*number, value) ? std::optional(value) : std::nullopt;
}

std::optional<std::string> ScanModValSource(const std::string& path, std::string_view source,
                                            const ModValVisitor& visit) {
    Within within = Within::Code;
    int lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        std::string_view line = source.substr(0, source.find('\n'));
        source.remove_prefix(std::min(line.size() + 1, source.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);

        if (!ScanLine(line, within, [&](std::string_view argument) { return visit(lineNumber, argument); })) {
            return FormatString("ERROR in %s on line %d.  Parsing Error.", path.c_str(), lineNumber);
        }
        if (line.ends_with('\\')) continue;
        if (within == Within::String) break;
        if (within == Within::LineComment) within = Within::Code;
    }
    if (within == Within::Code) return {};
    return FormatString("ERROR in %s on line %d: Error parsing %s", path.c_str(), lineNumber,
                        UnclosedName(within));
}

}  // namespace Lark
