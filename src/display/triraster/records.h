// A triangle, its texture and its colour, in the form that the fillers receive them.
#pragma once

#include <array>
#include <cstdint>

namespace Lark {

struct TriRaster_Vertex {
    int32_t x = 0, y = 0;                ///< Destination pixels, 16.16.
    int32_t a = 0, r = 0, g = 0, b = 0;  ///< Colour channels, 8.16.
    int32_t u = 0, v = 0;                ///< Texels, 16.16.
};

/// Three vertices in any order and winding.
using TriRaster_Triangle = std::array<TriRaster_Vertex, 3>;

/// ARGB texels, row after row without gaps.
struct TriRaster_Texture {
    const uint32_t* pixels = nullptr;
    uint32_t width = 0;
    uint32_t pixelCount = 0;

    /// Only the index is checked, so a column past the edge reads the neighbouring row.
    [[nodiscard]] uint32_t At(uint32_t index) const { return index < pixelCount ? pixels[index] : 0; }
};

/// Channels of 0..255.
struct TriRaster_Color {
    uint32_t alpha = 255, red = 255, green = 255, blue = 255;
};

}  // namespace Lark
