// Text: encodings, letter case, trimming, splitting and formatting.
//
// Narrow text is UTF-8 unless a code page is named, wide text is UTF-16. Letter case means A to Z only.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

enum class CodePage {
    Ansi = 0,  ///< Code page 1252, in which typed characters arrive.
    Utf8 = 65001,
};

/// The three bytes with which some editors begin a UTF-8 file.
constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

/// Malformed input becomes U+FFFD in these conversions; none of them fails.
std::u16string Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::u16string_view text);
std::u16string MultiByteToWide(std::string_view text, CodePage codePage);
/// Well-formed UTF-8 as it stands, and each byte of what is not as "\xHH": shown to the player, a name that
/// the system gave keeps every byte, where a conversion would leave only a mark that a font may not draw.
std::string EscapeMalformedUtf8(std::string_view text);
/// To code page 1252; a character that it lacks becomes '?'.
std::string WideToAnsi(std::u16string_view text);

/// Each byte becomes the character of the same number (Latin-1).
std::u16string NarrowToWide(std::string_view text);
/// The reverse; "" when any character is above 255.
std::string WideToNarrow(std::u16string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::u16string WideToUpper(std::u16string_view text);
std::u16string WideToLower(std::u16string_view text);

/// A letter or a decimal digit of any script.
bool IsLetterOrDigit(char16_t character);
/// A blank, a tab or any line break.
constexpr bool IsSpace(int character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// Without white space, line breaks included, at either end.
std::string Trim(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
/// The ordering of maps whose keys ignore case.
struct StringLessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
/// The index of the first occurrence, or -1. Nothing is found in an empty text.
int FindNoCase(std::string_view text, std::string_view pattern);

[[gnu::format(printf, 1, 2)]] std::string FormatString(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string VFormatString(const char* format, va_list arguments);

/// Replaces the entities lt, amp, gt, quot, apos, nbsp (a blank) and cr (a line feed).
/// An unknown entity leaves a single '&'.
std::string XmlDecode(std::string_view text);
std::u16string XmlDecodeWide(std::u16string_view text);

}  // namespace Lark

/// Below, at or above 0 as `a` sorts before, with or after `b` when case is ignored.
int CompareNoCase(std::string_view a, std::string_view b);

/// These remove blanks and tabs in place; line breaks stay.
std::string& TrimLeft(std::string& text);
std::string& TrimRight(std::string& text);

/// Cuts the text at each of the separator characters, trims the pieces and drops the empty ones.
std::vector<std::string> SplitString(std::string_view separators, std::string_view text);

/// Takes the next word or operator ( ) | & ! * of a flag expression off the front of `rest`.
/// "&&" and "||" read as "&" and "|". False when there is none left.
bool ReadExpressionToken(std::string_view& rest, std::string& token);
