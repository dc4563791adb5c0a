#include "display/triraster/triangle_walk.h"

#include <algorithm>
#include <utility>

#include "display/triraster/fixed_point.h"

namespace Lark::triraster {
namespace {

/// Applies `rule` to each interpolant of `sources`, which are vertices or interpolants.
Interpolants ForEach(auto rule, const auto&... sources) {
    return {rule(sources.a...), rule(sources.r...), rule(sources.g...),
            rule(sources.b...), rule(sources.u...), rule(sources.v...)};
}

/// Vertices of equal height keep their order.
void SortByHeight(TriRaster_Triangle& triangle) {
    for (const size_t first : {0, 1, 0}) {
        if (triangle[first].y > triangle[first + 1].y) std::swap(triangle[first], triangle[first + 1]);
    }
}

int32_t DistanceToFirstRow(const TriRaster_Vertex& vertex) {
    return Difference(Ceiling(vertex.y) << 16, vertex.y);
}

}  // namespace

Interpolants Interpolants::Moved(const Interpolants& step, int32_t distance) const {
    return ForEach([=](int32_t value, int32_t change) { return Sum(value, Product(change, distance)); },
                   *this, step);
}

TriangleWalk::Edge TriangleWalk::Edge::Between(const TriRaster_Vertex& upper, const TriRaster_Vertex& lower) {
    const int32_t step = Divisor(Difference(lower.y, upper.y)).Divide(Difference(lower.x, upper.x));
    return {Sum(upper.x, Product(step, DistanceToFirstRow(upper))), step};
}

TriangleWalk::TriangleWalk(TriRaster_Triangle triangle) {
    SortByHeight(triangle);
    const auto& [top, middle, bottom] = triangle;
    if (Ceiling(top.y) == Ceiling(bottom.y)) return;

    longEdge = Edge::Between(top, bottom);
    const int32_t upperHeight = Difference(middle.y, top.y);
    const int32_t besideMiddle = Sum(top.x, Product(longEdge.step, upperHeight));
    if (besideMiddle == middle.x) return;
    longEdgeIsLeft = besideMiddle < middle.x;

    row = Ceiling(top.y);
    middleRow = Ceiling(middle.y);
    endRow = Ceiling(bottom.y);
    if (middleRow != row) upperEdge = Edge::Between(top, middle);
    if (middleRow != endRow) lowerEdge = Edge::Between(middle, bottom);

    // Steps are rounded down, so an edge may rightly drift a little to the left of every vertex.
    const auto [leftmost, rightmost] = std::minmax({top.x, middle.x, bottom.x});
    firstColumn = Nearest(leftmost);
    endColumn = Ceiling(rightmost);

    const Divisor height(Difference(bottom.y, top.y));
    const Divisor width(Difference(middle.x, besideMiddle));
    const auto perRow = [&](int32_t atTop, int32_t atBottom) {
        return height.Divide(Difference(atBottom, atTop));
    };
    const auto perColumn = [&](int32_t atTop, int32_t atMiddle, int32_t step) {
        return width.Divide(int64_t{atMiddle} - atTop - ((int64_t{step} * upperHeight) >> 16));
    };
    rowStep = ForEach(perRow, top, bottom);
    gradient = ForEach(perColumn, top, middle, rowStep);
    onLongEdge =
        Interpolants{top.a, top.r, top.g, top.b, top.u, top.v}.Moved(rowStep, DistanceToFirstRow(top));
}

std::optional<CoveredSpan> TriangleWalk::NextSpan() {
    while (row < endRow) {
        const auto span = SpanOfRow();
        StepDown();
        if (span) return span;
    }
    return std::nullopt;
}

std::optional<CoveredSpan> TriangleWalk::SpanOfRow() const {
    const Edge& shortEdge = row < middleRow ? upperEdge : lowerEdge;
    const int first = std::max(Ceiling(longEdgeIsLeft ? longEdge.x : shortEdge.x), firstColumn);
    const int end = std::min(Ceiling(longEdgeIsLeft ? shortEdge.x : longEdge.x), endColumn);
    if (first >= end) return std::nullopt;
    return CoveredSpan{row, first, end - first,
                       onLongEdge.Moved(gradient, Difference(first << 16, longEdge.x))};
}

void TriangleWalk::StepDown() {
    for (Edge* edge : {&longEdge, row < middleRow ? &upperEdge : &lowerEdge}) {
        edge->x = Sum(edge->x, edge->step);
    }
    onLongEdge = onLongEdge.Moved(rowStep, kFixedOne);
    ++row;
}

}  // namespace Lark::triraster
