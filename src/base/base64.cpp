#include "base/base64.h"

namespace Lark {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kBase64Alphabet[(bits >> (bitCount - kDigitBits)) & kDigitMask];
        }
    }
    if (bitCount > 0) text += kBase64Alphabet[(bits << (kDigitBits - bitCount)) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kBase64Alphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << kDigitBits | digit;
        bitCount += kDigitBits;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace Lark
