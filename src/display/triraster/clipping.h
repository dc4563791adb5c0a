// Cuts a triangle down to the part that lies inside a rectangle, in floating point.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "display/geometry.h"

namespace Lark {
namespace triraster {

/// All four limits lie inside.
struct ClipLimits {
    float left, right, top, bottom;
};

/// What is left of a triangle: no vertices, or at least three.
class Polygon {
public:
    /// Exact arithmetic leaves at most seven vertices. Rounding may dent the outline, but a side still adds
    /// no more than half of what it is given: 3, 4, 6, 9, 13.
    static constexpr size_t kCapacity = 13;

    void Add(const TexturedVertex& vertex) { vertices[count++] = vertex; }
    [[nodiscard]] std::span<const TexturedVertex> Vertices() const { return {vertices.data(), count}; }

private:
    std::array<TexturedVertex, kCapacity> vertices;
    size_t count = 0;
};

}  // namespace triraster

/// New vertices lie on the limits only up to rounding. Nothing is left of a triangle with a position that
/// is not finite.
triraster::Polygon TriRaster_ClipPolygon(const TexturedTriangle& triangle,
                                         const triraster::ClipLimits& limits);

}  // namespace Lark
