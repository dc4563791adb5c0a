// Draws textured and coloured triangles into a pixel buffer, in software.
#pragma once

#include <cstdint>
#include <span>

#include "display/geometry.h"

namespace Lark {

class MemoryImage;
struct Color;

/// The layout of a destination pixel. Any other value is drawn as `Argb8888`.
enum class PixelFormatCode : int32_t {
    Argb8888 = 0x8888,  ///< 32 bits; blending keeps the alpha up to date.
    Rgb888 = 0x888,     ///< 32 bits; the top byte is ignored, and written as 0xFF.
    Rgb565 = 0x565,
    Rgb555 = 0x555,
};

/// Draws a strip, in which every three consecutive vertices form a triangle.
///
/// Pixels are sampled at whole coordinates. Left and top edges are drawn, right and bottom edges are not,
/// and that holds for the last column and row of `clip` too. `clip` must lie inside `destination`, whose
/// rows are `pitch` bytes apart. `texture` may be null; with neither a texture nor `vertexColors` nothing
/// is drawn. Threads may draw at the same time, each into its own destination.
void TriRaster_DrawTriangles(const Rect& clip, const Color& color, std::span<const TexturedVertex> strip,
                             MemoryImage* texture, void* destination, int pitch, PixelFormatCode format,
                             bool bilinear, bool vertexColors);

}  // namespace Lark
