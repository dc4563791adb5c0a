// Read access to a source picture, the same whether it is held as pixels or as a palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/geometry.h"

namespace Lark {

/// Valid until the image changes or changes its form. Coordinates must lie inside it.
struct TexelView {
    const uint32_t* words = nullptr;   ///< The pixels, or the palette when there are indices.
    const uint8_t* indices = nullptr;  ///< One for each pixel, or null.
    int width = 0;
    int height = 0;

    [[nodiscard]] Rect Bounds() const { return {0, 0, width, height}; }
    [[nodiscard]] uint32_t At(int x, int y) const {
        return indices ? words[indices[Offset(x, y)]] : words[Offset(x, y)];
    }
    [[nodiscard]] ptrdiff_t Offset(int x, int y) const { return static_cast<ptrdiff_t>(y) * width + x; }

    /// `count` texels from (x, y) on: in place, or looked up into `scratch`.
    std::span<const uint32_t> Row(int x, int y, int count, std::vector<uint32_t>& scratch) const;
    /// The texels of row `y` at the given columns.
    void Gather(int y, std::span<const int> columns, uint32_t* into) const;
};

}  // namespace Lark
