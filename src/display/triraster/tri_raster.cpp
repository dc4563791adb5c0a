#include "display/triraster/tri_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "display/color.h"
#include "display/geometry.h"
#include "display/memory_image.h"
#include "display/software/pixel.h"
#include "display/triraster/clipping.h"
#include "display/triraster/filler_table.h"
#include "display/triraster/fixed_point.h"

namespace Lark {
namespace {

using namespace triraster;
using Index = TriRaster_FillerIndex;

ClipLimits LimitsOf(const Rect& clip) {
    return {static_cast<float>(clip.x), static_cast<float>(clip.Right() - 1), static_cast<float>(clip.y),
            static_cast<float>(clip.Bottom() - 1)};
}

TriRaster_Color RecordOf(const Color& color) {
    const auto channel = [](int value) -> uint32_t { return std::clamp(value, 0, 255); };
    return {channel(color.alpha), channel(color.red), channel(color.green), channel(color.blue)};
}

/// Empty when the image cannot give its pixels.
std::optional<TriRaster_Texture> RecordOf(MemoryImage& image) {
    const uint32_t* pixels = image.ReadBits();
    const uint32_t width = image.width;
    const uint32_t pixelCount = width * image.height;
    if (!pixels && pixelCount != 0) return std::nullopt;
    return TriRaster_Texture{pixels, width, pixelCount};
}

unsigned SwitchesFor(const Color& color, MemoryImage* texture, bool bilinear, bool vertexColors) {
    unsigned switches = 0;
    if (bilinear) switches |= Index::Bilinear;
    if (color != Color::White) switches |= Index::GlobalColor;
    if (vertexColors) switches |= Index::VertexColors;
    if (texture) {
        switches |= Index::Textured;
        texture->UpdateAlphaFlags();
        // Filtering fades even an opaque texture at its edges.
        if (texture->hasAlpha || texture->hasTransparency || bilinear) switches |= Index::TextureAlpha;
    }
    return switches;
}

/// Rounds toward zero. What 16.16 cannot hold becomes the nearest value that it can, and NaN becomes 0.
int32_t ToFixed(double value) {
    using Range = std::numeric_limits<int32_t>;
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp<double>(value * kFixedOne, Range::min(), Range::max()));
}

/// An edge from very far away is cut with a large error. Half a pixel beyond the limits still covers only
/// pixels inside them.
int32_t ToFixedWithin(double position, float first, float last) {
    return ToFixed(std::clamp(position, first - 0.5, last + 0.5));
}

TriRaster_Vertex RecordOf(const TexturedVertex& vertex, const ClipLimits& limits,
                          const MemoryImage* texture) {
    return {
        .x = ToFixedWithin(vertex.x, limits.left, limits.right),
        .y = ToFixedWithin(vertex.y, limits.top, limits.bottom),
        .a = ToFixed(AlphaOf(vertex.color)),
        .r = ToFixed(RedOf(vertex.color)),
        .g = ToFixed(GreenOf(vertex.color)),
        .b = ToFixed(BlueOf(vertex.color)),
        .u = texture ? ToFixed(double{vertex.u} * texture->width) : 0,
        .v = texture ? ToFixed(double{vertex.v} * texture->height) : 0,
    };
}

/// Every other triangle is turned round, so that all have the same winding.
TexturedTriangle TriangleOf(std::span<const TexturedVertex> strip, size_t first) {
    const size_t turn = first % 2;
    return {strip[first], strip[first + 1 + turn], strip[first + 2 - turn]};
}

}  // namespace

void TriRaster_DrawTriangles(const Rect& clip, const Color& color, std::span<const TexturedVertex> strip,
                             MemoryImage* texture, void* destination, int pitch, PixelFormatCode format,
                             bool bilinear, bool vertexColors) {
    const Index index{SwitchesFor(color, texture, bilinear, vertexColors), format};
    if (clip.IsEmpty()) return;
    const ClipLimits limits = LimitsOf(clip);
    const TriRaster_Color globalColor = RecordOf(color);

    for (size_t first = 0; first + 2 < strip.size(); ++first) {
        const Polygon polygon = TriRaster_ClipPolygon(TriangleOf(strip, first), limits);
        const auto corners = polygon.Vertices();
        if (corners.empty()) continue;

        const auto texels = texture ? RecordOf(*texture) : TriRaster_Texture{};
        if (!texels) return;

        TriRaster_Triangle fan{
            RecordOf(corners[0], limits, texture), {}, RecordOf(corners[1], limits, texture)};
        for (const TexturedVertex& corner : corners.subspan(2)) {
            fan[1] = fan[2];
            fan[2] = RecordOf(corner, limits, texture);
            TriRaster_DrawClippedTriangle(index, fan, destination, pitch, *texels, globalColor);
        }
    }
}

}  // namespace Lark
