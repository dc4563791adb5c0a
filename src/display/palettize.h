// The exact palette of a picture with few colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Lark {

constexpr size_t kPaletteSize = 256;

/// Writes the distinct values into `palette` in the order of their first use, and an index for each
/// pixel. Entries beyond the last used one stay as they were. False when there are too many values.
bool Palettize(std::span<const uint32_t> pixels, std::span<uint8_t> indices,
               std::span<uint32_t, kPaletteSize> palette);

}  // namespace Lark
