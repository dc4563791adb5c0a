#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <utility>

#include "base/text.h"

namespace {

constexpr std::string_view kListSeparators = " ,;";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes the character off the front of the text, if it is there.
bool Take(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes blanks and a sign off the front, and returns 1 or -1.
int TakeSign(std::string_view& text) {
    while (!text.empty() && Lark::IsSpace(text.front())) text.remove_prefix(1);
    if (Take(text, '-')) return -1;
    Take(text, '+');
    return 1;
}

template <class Number, class Read>
std::vector<Number> ParseList(std::string_view text, Read read) {
    std::vector<Number> numbers;
    for (const std::string& item : SplitString(kListSeparators, text)) {
        numbers.push_back(static_cast<Number>(read(item)));
    }
    return numbers;
}

template <class Number>
void Store(std::span<Number> out, const std::vector<Number>& numbers) {
    std::copy_n(numbers.begin(), std::min(out.size(), numbers.size()), out.begin());
}

}  // namespace

namespace Lark {

bool StringToInt(std::string_view text, int& value) {
    value = 0;
    if (text.empty()) return false;
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const bool negative = Take(text, '-');
    const int base = hexadecimal ? 16 : 10;

    uint32_t sum = 0;
    for (const char& c : text.substr(hexadecimal ? 2 : 0)) {
        uint32_t digit = 0;
        if (std::from_chars(&c, &c + 1, digit, base).ec != std::errc()) return false;
        sum = sum * base + digit;
    }
    value = static_cast<int>(negative ? 0 - sum : sum);
    return true;
}

bool WideStringToInt(std::u16string_view text, int& value) {
    return StringToInt(WideToNarrow(text), value);
}

bool StringToDouble(std::string_view text, double& value) {
    value = 0;
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    const auto points = std::ranges::count(digits, '.');
    if (text.empty() || points > 1 || std::ranges::count_if(digits, IsDigit) + points != std::ssize(digits)) {
        return false;
    }
    value = LeadingDouble(text);
    return true;
}

bool WideStringToDouble(std::u16string_view text, double& value) {
    return StringToDouble(WideToNarrow(text), value);
}

int LeadingInt(std::string_view text) {
    const int sign = TakeSign(text);
    int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) break;
        value = std::clamp<int64_t>(value * 10 + sign * (c - '0'), INT_MIN, INT_MAX);
    }
    return static_cast<int>(value);
}

double LeadingDouble(std::string_view text) {
    const int sign = TakeSign(text);
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return sign * value;
}

std::string CommaSeparate(int value) {
    if (value < 0) return "";
    std::string text = std::to_string(value);
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    return text;
}

void Fraction::Set(int newNumerator, int newDenominator) {
    // Euclid's steps on the signed values; std::gcd would drop the sign.
    int64_t divisor = newNumerator;
    for (int64_t next = newDenominator; next != 0;) divisor = std::exchange(next, divisor % next);
    numerator = divisor != 0 ? static_cast<int>(newNumerator / divisor) : 1;
    denominator = divisor != 0 ? static_cast<int>(newDenominator / divisor) : 0;
}

}  // namespace Lark

std::vector<int> ParseIntList(std::string_view text) {
    return ParseList<int>(text, Lark::LeadingInt);
}

std::vector<float> ParseFloatList(std::string_view text) {
    return ParseList<float>(text, Lark::LeadingDouble);
}

void ParseIntList(std::span<int> out, std::string_view text) {
    Store(out, ParseIntList(text));
}

void ParseFloatList(std::span<float> out, std::string_view text) {
    Store(out, ParseFloatList(text));
}
