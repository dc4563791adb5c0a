// Text between UTF-8, UTF-16 and code page 1252, and which characters are letters or digits.
#include <utf8proc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/text.h"

namespace Lark {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr int32_t kFirstPaired = 0x10000;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr int kSurrogateMask = (1 << kSurrogateBits) - 1;

/// Code page 1252 differs from Latin-1 in these 32 characters only.
constexpr char16_t kFirstAnsiExtra = 0x80;
constexpr std::u16string_view kAnsiExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kAnsiExtras.size() == 32);

bool IsAnsiExtra(char16_t code) {
    return code >= kFirstAnsiExtra && code < kFirstAnsiExtra + kAnsiExtras.size();
}

bool IsAmong(char16_t surrogates, int32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

/// The character that `text` starts with, and how many bytes it takes; none where they are no UTF-8.
std::ptrdiff_t ReadCharacter(std::string_view text, int32_t& code) {
    return utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &code);
}

}  // namespace

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    while (!text.empty()) {
        int32_t code = 0;
        const std::ptrdiff_t length = ReadCharacter(text, code);
        if (length <= 0) {
            wide += kReplacement;
        } else if (code < kFirstPaired) {
            wide += static_cast<char16_t>(code);
        } else {
            wide += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> kSurrogateBits));
            wide += static_cast<char16_t>(kLowSurrogates + (code & kSurrogateMask));
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
    return wide;
}

std::string EscapeMalformedUtf8(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        int32_t code = 0;
        const std::ptrdiff_t length = ReadCharacter(text, code);
        if (length > 0) {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        constexpr char kDigits[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(text.front());
        shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
        text.remove_prefix(1);
    }
    return shown;
}

std::string WideToUtf8(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int32_t code = text[i];
        if (IsAmong(kHighSurrogates, code) && i + 1 < text.size() && IsAmong(kLowSurrogates, text[i + 1])) {
            code = kFirstPaired + ((code & kSurrogateMask) << kSurrogateBits) + (text[++i] & kSurrogateMask);
        } else if (IsAmong(kHighSurrogates, code) || IsAmong(kLowSurrogates, code)) {
            code = kReplacement;
        }
        uint8_t bytes[4];
        narrow.append(bytes, bytes + utf8proc_encode_char(code, bytes));
    }
    return narrow;
}

std::u16string MultiByteToWide(std::string_view text, CodePage codePage) {
    if (codePage == CodePage::Utf8) return Utf8ToWide(text);
    std::u16string wide = NarrowToWide(text);
    for (char16_t& character : wide) {
        if (IsAnsiExtra(character)) character = kAnsiExtras[character - kFirstAnsiExtra];
    }
    return wide;
}

std::string WideToAnsi(std::u16string_view text) {
    std::string narrow;
    for (const char16_t character : text) {
        if (character <= UINT8_MAX && !IsAnsiExtra(character)) {
            narrow += static_cast<char>(character);
        } else {
            const size_t extra = kAnsiExtras.find(character);
            narrow += extra == kAnsiExtras.npos ? '?' : static_cast<char>(kFirstAnsiExtra + extra);
        }
    }
    return narrow;
}

std::u16string NarrowToWide(std::string_view text) {
    std::u16string wide(text.size(), 0);
    std::ranges::transform(text, wide.begin(), [](uint8_t byte) { return byte; });
    return wide;
}

std::string WideToNarrow(std::u16string_view text) {
    if (std::ranges::any_of(text, [](char16_t character) { return character > UINT8_MAX; })) return "";
    return {text.begin(), text.end()};
}

bool IsLetterOrDigit(char16_t character) {
    const auto category = utf8proc_category(character);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           category == UTF8PROC_CATEGORY_ND;
}

}  // namespace Lark
