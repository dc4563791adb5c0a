#include "base/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t";

template <class Char>
constexpr Char Lower(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr Char Upper(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <class Char>
std::basic_string<Char> Mapped(std::basic_string_view<Char> text, Char (*map)(Char)) {
    std::basic_string<Char> mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

template <class Char>
Char EntityCharacter(std::basic_string_view<Char> name) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"amp", '&'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}, {"cr", '\n'}};
    for (const auto& [known, character] : kEntities) {
        if (std::ranges::equal(name, known)) return character;
    }
    return '&';
}

template <class Char>
std::basic_string<Char> DecodeEntities(std::basic_string_view<Char> text) {
    std::basic_string<Char> decoded;
    for (;;) {
        const size_t start = text.find('&');
        const size_t end = text.find(';', start);
        if (end == text.npos) return decoded.append(text);
        decoded += text.substr(0, start);
        decoded += EntityCharacter(text.substr(start + 1, end - start - 1));
        text.remove_prefix(end + 1);
    }
}

}  // namespace

namespace Lark {

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper<char>);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower<char>);
}

std::u16string WideToUpper(std::u16string_view text) {
    return Mapped(text, Upper<char16_t>);
}

std::u16string WideToLower(std::u16string_view text) {
    return Mapped(text, Lower<char16_t>);
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StringLessNoCase::operator()(std::string_view a, std::string_view b) const {
    return CompareNoCase(a, b) < 0;
}

int FindNoCase(std::string_view text, std::string_view pattern) {
    const size_t found = ToLower(text).find(ToLower(pattern));
    return found < text.size() ? static_cast<int>(found) : -1;
}

std::string FormatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = VFormatString(format, arguments);
    va_end(arguments);
    return text;
}

std::string VFormatString(const char* format, va_list arguments) {
    if (!format) return "";
    char usual[256];
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(usual, sizeof usual, format, copy);
    va_end(copy);
    if (length < 0) return "";
    if (length < std::ssize(usual)) return {usual, static_cast<size_t>(length)};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string XmlDecode(std::string_view text) {
    return DecodeEntities(text);
}

std::u16string XmlDecodeWide(std::u16string_view text) {
    return DecodeEntities(text);
}

}  // namespace Lark

int CompareNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int order = Lower<uint8_t>(a[i]) - Lower<uint8_t>(b[i])) return order;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

std::string& TrimLeft(std::string& text) {
    return text.erase(0, text.find_first_not_of(kBlanks));
}

std::string& TrimRight(std::string& text) {
    return text.erase(text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> SplitString(std::string_view separators, std::string_view text) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        std::string piece(text.substr(start, end - start));
        if (!TrimRight(TrimLeft(piece)).empty()) pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

bool ReadExpressionToken(std::string_view& rest, std::string& token) {
    constexpr std::string_view kWordEnds = " ()|&!*";
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    const bool doubled = rest.starts_with("&&") || rest.starts_with("||");
    const size_t wordLength = rest.find_first_of(kWordEnds);
    token = rest.substr(0, std::max<size_t>(wordLength, 1));
    rest.remove_prefix(doubled ? 2 : token.size());
    if (wordLength > 0 && rest.starts_with(' ')) rest.remove_prefix(1);
    return !token.empty();
}
