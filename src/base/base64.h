// Bytes as text, in the standard base64 alphabet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lark {

/// Padded with "=" to a multiple of four characters.
std::string Base64Encode(std::span<const uint8_t> bytes);
/// Stops at the first character outside the alphabet, "=" included.
std::vector<uint8_t> Base64Decode(std::string_view text);

}  // namespace Lark
