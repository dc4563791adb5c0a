// Numbers read from text and written to it, whatever the locale, and reduced fractions.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

/// Strict: an optional "-" and decimal digits, or "0x" and hexadecimal digits. Large values wrap.
/// The value is 0 after a failure.
bool StringToInt(std::string_view text, int& value);
bool WideStringToInt(std::u16string_view text, int& value);
/// Strict: an optional "-", digits and at most one "."; no exponent and no blanks.
bool StringToDouble(std::string_view text, double& value);
bool WideStringToDouble(std::u16string_view text, double& value);

/// Lenient, like atoi: "12px" is 12 and "abc" is 0. Large values saturate.
int LeadingInt(std::string_view text);
/// Lenient, like atof, but only decimal text counts, so the result is always finite.
double LeadingDouble(std::string_view text);

/// 1234567 gives "1,234,567"; a negative number gives "".
std::string CommaSeparate(int value);

/// A ratio that is always stored reduced.
struct Fraction {
    Fraction() = default;
    Fraction(int numerator, int denominator) { Set(numerator, denominator); }

    /// A denominator of 0 gives 1/0.
    void Set(int newNumerator, int newDenominator);
    bool operator==(const Fraction&) const = default;

    int numerator = 1;
    int denominator = 1;
};

}  // namespace Lark

// The items of a number list are separated by blanks, commas or semicolons and are read leniently.
// Points and rectangles are read by "display/geometry_readers.h".

std::vector<int> ParseIntList(std::string_view text);
std::vector<float> ParseFloatList(std::string_view text);
/// These store as many items as the text has and `out` takes, and leave the rest of `out` as it was.
void ParseIntList(std::span<int> out, std::string_view text);
void ParseFloatList(std::span<float> out, std::string_view text);
