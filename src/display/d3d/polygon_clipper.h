// Cuts convex polygons against upright boundaries, on the screen or on the texture.
#pragma once

#include <span>
#include <vector>

#include "platform/accelerator.h"

namespace Lark {

using D3DVertex = platform::Vertex;
using D3DVertexList = std::vector<D3DVertex>;
/// One coordinate of a vertex, such as `&D3DVertex::x`.
using VertexCoord = float D3DVertex::*;

/// The part where the coordinate is at least `bound`.
D3DVertexList ClipPolygonMin(std::span<const D3DVertex> polygon, VertexCoord coord, float bound);
/// The part where it is below `bound`.
D3DVertexList ClipPolygonMax(std::span<const D3DVertex> polygon, VertexCoord coord, float bound);

}  // namespace Lark
