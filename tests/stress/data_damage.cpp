#include "stress/data_damage.h"

#include <array>
#include <regex>
#include <vector>

namespace stress {
namespace {

using Span = std::pair<size_t, size_t>;

/// Where each element begins and ends, its content included.
std::vector<Span> FindElements(std::string_view text) {
    std::vector<Span> elements;
    for (size_t start = text.find('<'); start != text.npos; start = text.find('<', start + 1)) {
        if (start + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[start + 1]))) continue;
        int depth = 0;
        for (size_t tag = start; tag != text.npos; tag = text.find('<', tag + 1)) {
            const size_t close = text.find('>', tag);
            if (close == text.npos) break;
            if (text.substr(tag, 4) == "<!--" || text[tag + 1] == '?') continue;
            if (text[tag + 1] == '/') {
                --depth;
            } else if (text[close - 1] != '/') {
                ++depth;
            }
            if (depth == 0) {
                elements.emplace_back(start, close + 1);
                break;
            }
        }
    }
    return elements;
}

std::vector<Span> FindMatches(std::string_view text, const std::regex& pattern, int group = 0) {
    std::vector<Span> spans;
    for (auto match = std::cregex_iterator(text.data(), text.data() + text.size(), pattern);
         match != std::cregex_iterator(); ++match) {
        spans.emplace_back(match->position(group), match->position(group) + match->length(group));
    }
    return spans;
}

const std::regex kAttribute(R"(\s+[A-Za-z_][\w:.-]*\s*=\s*"[^"]*")");
const std::regex kNumber(R"(="\s*(-?[0-9]+(\.[0-9]+)?)\s*")");

}  // namespace

const char* NameOf(Damage damage) {
    constexpr std::array kNames{"element", "attribute", "negative", "huge", "cut", "missing"};
    return kNames[static_cast<size_t>(damage)];
}

Damage PickDamage(std::string_view, bool isText, std::mt19937& random) {
    if (!isText) return random() % 2 ? Damage::CutShort : Damage::Missing;
    return static_cast<Damage>(random() % (static_cast<int>(Damage::Missing) + 1));
}

std::optional<std::string> ApplyDamage(std::string_view bytes, Damage damage, std::mt19937& random) {
    std::string text(bytes);
    const auto pick = [&](const std::vector<Span>& spans) { return spans[random() % spans.size()]; };
    std::vector<Span> spans;
    switch (damage) {
        case Damage::Missing: return std::nullopt;
        case Damage::RemoveElement: spans = FindElements(text); break;
        case Damage::RemoveAttribute: spans = FindMatches(text, kAttribute); break;
        case Damage::NegativeNumber:
        case Damage::HugeNumber: spans = FindMatches(text, kNumber, 1); break;
        case Damage::CutShort: break;
    }
    if (spans.empty()) return text.substr(0, text.empty() ? 0 : random() % text.size());

    const auto [begin, end] = pick(spans);
    if (damage == Damage::NegativeNumber) {
        return text.replace(begin, end - begin,
                            text[begin] == '-' ? "-2147483648" : "-" + text.substr(begin, end - begin));
    }
    if (damage == Damage::HugeNumber) {
        constexpr std::array kHuge{"2147483647", "4294967295", "99999999999999999999", "1e38", "3.4e39"};
        return text.replace(begin, end - begin, kHuge[random() % kHuge.size()]);
    }
    return text.erase(begin, end - begin);
}

const char* NameOf(Refusal refusal) {
    constexpr std::array kNames{"missing", "cut-in-a-tag", "garbage", "inner-doctype"};
    return kNames[static_cast<size_t>(refusal)];
}

Refusal PickRefusal(std::mt19937& random) {
    return static_cast<Refusal>(random() % (static_cast<int>(Refusal::InnerDoctype) + 1));
}

std::optional<std::string> ApplyRefusal(std::string_view bytes, Refusal refusal) {
    switch (refusal) {
        case Refusal::Missing: return std::nullopt;
        case Refusal::CutInATag: {
            // Just after the opening of the tag that comes next from the middle on.
            const size_t tag = bytes.find('<', bytes.size() / 2);
            return std::string(bytes.substr(0, tag == bytes.npos ? bytes.rfind('<') + 1 : tag + 1));
        }
        case Refusal::Garbage: return "\x01\xFF<<&\x7F" + std::string(bytes);
        case Refusal::InnerDoctype: break;
    }
    return R"(<!DOCTYPE level [<!ENTITY more "more">]>)" + std::string(bytes);
}

}  // namespace stress
