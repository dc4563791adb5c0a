// The fillers, each of which draws a triangle in one way, and the table that chooses among them.
#pragma once

#include <array>
#include <cstdint>

#include "display/triraster/records.h"
#include "display/triraster/tri_raster.h"

namespace Lark {

/// A slot of the filler table: five switches within the block of a destination format.
struct TriRaster_FillerIndex {
    enum Bit : unsigned {
        Bilinear = 0x01,
        GlobalColor = 0x02,  ///< The global colour is not opaque white.
        VertexColors = 0x04,
        TextureAlpha = 0x08,  ///< Texels are blended by their own alpha.
        Textured = 0x10,
    };
    static constexpr unsigned kBlockSize = 0x20;
    static constexpr unsigned kCount = 4 * kBlockSize;

    unsigned switches = 0;
    PixelFormatCode format = PixelFormatCode::Argb8888;

    [[nodiscard]] constexpr unsigned Slot() const {
        switch (format) {
            case PixelFormatCode::Rgb888: return switches + kBlockSize;
            case PixelFormatCode::Rgb565: return switches + 2 * kBlockSize;
            case PixelFormatCode::Rgb555: return switches + 3 * kBlockSize;
            default: return switches;
        }
    }
};

/// Draws a triangle that lies inside `destination`. `pitch` is in bytes, rounded down to whole pixels.
using TriRaster_Filler = void (*)(const TriRaster_Triangle& triangle, void* destination, uint32_t pitch,
                                  const TriRaster_Texture& texture, const TriRaster_Color& color);

/// Every slot is filled at compile time.
extern const std::array<TriRaster_Filler, TriRaster_FillerIndex::kCount> TriRaster_FillerTable;

inline void TriRaster_DrawClippedTriangle(TriRaster_FillerIndex index, const TriRaster_Triangle& triangle,
                                          void* destination, uint32_t pitch, const TriRaster_Texture& texture,
                                          const TriRaster_Color& color) {
    TriRaster_FillerTable[index.Slot()](triangle, destination, pitch, texture, color);
}

}  // namespace Lark
