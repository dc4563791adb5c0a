// Matrix and triangle drawing in software: builds the vertices and hands them to the rasterizer.
#pragma once

#include <span>

#include "display/color.h"
#include "display/geometry.h"
#include "display/triraster/tri_raster.h"

namespace Lark {

class MemoryImage;
struct Matrix3;

/// The pixels of a memory image or of a locked surface. Whoever owns them marks them as changed.
struct RasterTarget {
    void* pixels;
    int pitch;  ///< In bytes.
    PixelFormatCode format;
    Rect clipRect;  ///< Inside the pixels.
};

/// `sourceRect` is centred on the origin, transformed, and then moved by `offset`.
void SoftwareBltMatrix(const RasterTarget& target, MemoryImage& source, const Rect& sourceRect,
                       const Matrix3& matrix, PointF offset, const Color& color, bool linearBlend);

void SoftwareBltTriangles(const RasterTarget& target, MemoryImage& texture,
                          std::span<const TexturedTriangle> triangles, PointF offset, const Color& color,
                          bool linearBlend);

}  // namespace Lark
