#include "display/triraster/clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Lark {
namespace {

using triraster::Polygon;
using Axis = float TexturedVertex::*;

double Lerp(double from, double to, float t) {
    return from + t * (to - from);
}

uint32_t LerpColor(uint32_t from, uint32_t to, float t) {
    uint32_t color = 0;
    for (const int shift : {24, 16, 8, 0}) {
        color |= static_cast<uint32_t>(Lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, t)) << shift;
    }
    return color;
}

/// Where an edge crosses `limit`. Always going from the outside in cuts an edge that two triangles share at
/// the same point in both.
TexturedVertex LerpVertexAt(const TexturedVertex& outside, const TexturedVertex& inside, Axis axis,
                            float limit) {
    const double start = outside.*axis;
    const auto t = static_cast<float>((limit - start) / (inside.*axis - start));

    TexturedVertex cut;
    for (const Axis field :
         {&TexturedVertex::x, &TexturedVertex::y, &TexturedVertex::u, &TexturedVertex::v}) {
        cut.*field = static_cast<float>(Lerp(outside.*field, inside.*field, t));
    }
    cut.color = LerpColor(outside.color, inside.color, t);
    return cut;
}

template <class Beyond>
void ClipSide(Polygon& polygon, Axis axis, Beyond beyond, float limit) {
    const auto isOutside = [&](const TexturedVertex& vertex) { return beyond(vertex.*axis, limit); };
    const auto vertices = polygon.Vertices();
    if (std::ranges::none_of(vertices, isOutside)) return;

    Polygon kept;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const TexturedVertex& current = vertices[i];
        const TexturedVertex& next = vertices[(i + 1) % vertices.size()];
        if (!isOutside(current)) {
            kept.Add(current);
            if (isOutside(next)) kept.Add(LerpVertexAt(next, current, axis, limit));
        } else if (!isOutside(next)) {
            kept.Add(LerpVertexAt(current, next, axis, limit));
        }
    }
    polygon = kept;
}

}  // namespace

Polygon TriRaster_ClipPolygon(const TexturedTriangle& triangle, const triraster::ClipLimits& limits) {
    Polygon polygon;
    for (const TexturedVertex& vertex : triangle) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) return {};
        polygon.Add(vertex);
    }
    ClipSide(polygon, &TexturedVertex::x, std::less{}, limits.left);
    ClipSide(polygon, &TexturedVertex::x, std::greater{}, limits.right);
    ClipSide(polygon, &TexturedVertex::y, std::less{}, limits.top);
    ClipSide(polygon, &TexturedVertex::y, std::greater{}, limits.bottom);
    return polygon;
}

}  // namespace Lark
