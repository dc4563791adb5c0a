// Blends rows of source texels onto a locked surface. Every blit and stretch ends in these loops.
#pragma once

#include <cstdint>
#include <span>

#include "display/color.h"
#include "display/ddraw/surface_format.h"
#include "platform/surface.h"

namespace Lark {

/// Texels are in the display's format (premultiplied, alpha in the top byte) unless said otherwise.
enum class Blend {
    Copy,         ///< No tint.
    CopyVisible,  ///< Leaves out texels of alpha 0; no tint.
    Straight,     ///< Alpha blending of plain ARGB texels; no tint.
    Over,         ///< Alpha blending, with five-bit weights in 16 bits where that is faster.
    OverExact,    ///< Alpha blending with full weights in every channel.
    Add,
};

/// Chooses its loop once, for a surface's format, a blend and a tint.
class RowBlender {
public:
    struct Tint {
        Levels levels;  ///< Premultiplied.
        uint32_t alpha;
    };
    using Loop = void (*)(std::byte* row, int x, std::span<const uint32_t> texels, Tint tint);
    using VisibleLoop = void (*)(std::byte* row, int x, std::span<const uint32_t> texels, const uint8_t* runs,
                                 uint32_t visibleBits, Tint tint);

    RowBlender(const platform::SurfacePixels& target, Blend blend, const Color& color);

    /// The texels must fit into row `y` from column `x` on.
    void Draw(int x, int y, std::span<const uint32_t> texels) const {
        loop(target.Row<std::byte>(y), x, texels, tint);
    }

    /// The same, but the long runs of texels that have none of `visibleBits` are left out. `runs` holds the
    /// lengths of the runs from each texel on, as the source's run-length caches do.
    void DrawVisible(int x, int y, std::span<const uint32_t> texels, const uint8_t* runs,
                     uint32_t visibleBits) const {
        visibleLoop(target.Row<std::byte>(y), x, texels, runs, visibleBits, tint);
    }

private:
    platform::SurfacePixels target;
    Tint tint;
    Loop loop;
    VisibleLoop visibleLoop;
};

}  // namespace Lark
