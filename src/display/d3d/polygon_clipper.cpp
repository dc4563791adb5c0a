#include "display/d3d/polygon_clipper.h"

#include "display/geometry.h"

namespace Lark {
namespace {

D3DVertex Between(const D3DVertex& a, const D3DVertex& b, float t) {
    const auto mix = [t](float from, float to) { return from + t * (to - from); };
    uint32_t color = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const float channel =
            mix(static_cast<float>(a.color >> shift & 0xFF), static_cast<float>(b.color >> shift & 0xFF));
        color |= (static_cast<uint32_t>(Trunc(channel)) & 0xFF) << shift;
    }
    return {mix(a.x, b.x), mix(a.y, b.y), color, mix(a.u, b.u), mix(a.v, b.v)};
}

D3DVertexList ClipPolygon(std::span<const D3DVertex> polygon, VertexCoord coord, float bound,
                          bool keepAbove) {
    D3DVertexList kept;
    if (polygon.size() < 2) return kept;
    const auto inside = [&](const D3DVertex& vertex) { return (vertex.*coord >= bound) == keepAbove; };
    const D3DVertex* current = &polygon.back();
    for (const D3DVertex& next : polygon) {
        if (inside(*current) != inside(next)) {
            kept.push_back(
                Between(*current, next, (bound - current->*coord) / (next.*coord - current->*coord)));
        }
        if (inside(next)) kept.push_back(next);
        current = &next;
    }
    return kept;
}

}  // namespace

D3DVertexList ClipPolygonMin(std::span<const D3DVertex> polygon, VertexCoord coord, float bound) {
    return ClipPolygon(polygon, coord, bound, true);
}

D3DVertexList ClipPolygonMax(std::span<const D3DVertex> polygon, VertexCoord coord, float bound) {
    return ClipPolygon(polygon, coord, bound, false);
}

}  // namespace Lark
