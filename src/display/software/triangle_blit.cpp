#include "display/software/triangle_blit.h"

#include <algorithm>
#include <array>

#include "display/memory_image.h"
#include "display/transform.h"

namespace Lark {

void SoftwareBltMatrix(const RasterTarget& target, MemoryImage& source, const Rect& sourceRect,
                       const Matrix3& matrix, PointF offset, const Color& color, bool linearBlend) {
    if (source.GetRect().IsEmpty()) return;
    const PointF imageSize = ToPointF({source.width, source.height});
    const PointF halfSize = ToPointF({sourceRect.width, sourceRect.height}) / 2;
    const auto corner = [&](bool right, bool bottom) {
        // The rasterizer samples at whole coordinates, which is half a pixel from the pixels' middles.
        const PointF at =
            matrix.TransformPoint({right ? halfSize.x : -halfSize.x, bottom ? halfSize.y : -halfSize.y}) +
            offset - PointF{0.5f, 0.5f};
        const PointF texel = ToPointF(
            {right ? sourceRect.Right() : sourceRect.x, bottom ? sourceRect.Bottom() : sourceRect.y});
        return TexturedVertex{at.x, at.y, texel.x / imageSize.x, texel.y / imageSize.y, Color::White.ToInt()};
    };
    const std::array strip{corner(false, false), corner(true, false), corner(false, true),
                           corner(true, true)};
    TriRaster_DrawTriangles(target.clipRect, color, strip, &source, target.pixels, target.pitch,
                            target.format, linearBlend, false);
}

void SoftwareBltTriangles(const RasterTarget& target, MemoryImage& texture,
                          std::span<const TexturedTriangle> triangles, PointF offset, const Color& color,
                          bool linearBlend) {
    for (TexturedTriangle triangle : triangles) {
        for (TexturedVertex& vertex : triangle) {
            vertex.x += offset.x;
            vertex.y += offset.y;
        }
        const bool vertexColors =
            std::ranges::any_of(triangle, [](const auto& vertex) { return vertex.color != 0; });
        TriRaster_DrawTriangles(target.clipRect, color, triangle, &texture, target.pixels, target.pitch,
                                target.format, linearBlend, vertexColors);
    }
}

}  // namespace Lark
