// Walks a triangle from top to bottom and yields the pixels that it covers in each row.
#pragma once

#include <cstdint>
#include <optional>

#include "display/triraster/records.h"

namespace Lark::triraster {

/// The values that vary across a triangle, in the formats of `TriRaster_Vertex`.
struct Interpolants {
    int32_t a = 0, r = 0, g = 0, b = 0, u = 0, v = 0;

    /// These values after `distance` (16.16) steps of `step`.
    [[nodiscard]] Interpolants Moved(const Interpolants& step, int32_t distance) const;
};

/// The covered pixels of one row; there is at least one.
struct CoveredSpan {
    int row;
    int column;
    int length;
    Interpolants start;
};

/// A pixel is covered when its whole coordinates lie on or right of the left edge and strictly left of the
/// right one, on or below the top and strictly above the bottom. One long edge runs from the top vertex to
/// the bottom one and carries the interpolants; two short edges meet at the middle vertex.
class TriangleWalk {
public:
    explicit TriangleWalk(TriRaster_Triangle triangle);

    std::optional<CoveredSpan> NextSpan();

    /// The change from one pixel to the one on its right, the same all over the triangle.
    [[nodiscard]] const Interpolants& Gradient() const { return gradient; }

private:
    struct Edge {
        int32_t x = 0;
        int32_t step = 0;

        /// The edge at the first row that it reaches. Its ends differ in height.
        static Edge Between(const TriRaster_Vertex& upper, const TriRaster_Vertex& lower);
    };

    [[nodiscard]] std::optional<CoveredSpan> SpanOfRow() const;
    void StepDown();

    int row = 0;
    int middleRow = 0;
    int endRow = 0;
    /// The slope of a nearly level edge overflows; these columns keep its spans within the triangle's box.
    int firstColumn = 0;
    int endColumn = 0;

    Edge longEdge;
    Edge upperEdge;
    Edge lowerEdge;
    bool longEdgeIsLeft = false;

    Interpolants onLongEdge;
    Interpolants rowStep;
    Interpolants gradient;
};

}  // namespace Lark::triraster
