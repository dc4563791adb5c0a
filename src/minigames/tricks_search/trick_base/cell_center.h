// Where things stand that share an area evenly.
#pragma once

#include "display/geometry.h"

/// The area is cut into `grid.x` columns and `grid.y` rows.
inline Lark::PointF CenterOfCell(const Lark::Rect& area, Lark::Point grid, Lark::Point cell) {
    const auto along = [](int start, int length, int count, int index) {
        return static_cast<float>(start + length * (index + 0.5) / count);
    };
    return {along(area.x, area.width, grid.x, cell.x), along(area.y, area.height, grid.y, cell.y)};
}
