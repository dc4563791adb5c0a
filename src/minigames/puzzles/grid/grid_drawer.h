// Where the cells of a grid lie on the screen.
#pragma once

#include <cmath>

#include "display/geometry.h"

struct GridDrawer {
    /// A rectangle of that size, centred in the cell.
    [[nodiscard]] Lark::Rect GetCellRect(int width, int height, int column, int row) const {
        return {origin.x + column * cellWidth + cellWidth / 2 - width / 2,
                origin.y + row * cellHeight + cellHeight / 2 - height / 2, width, height};
    }
    [[nodiscard]] Lark::Rect GetCellRect(int column, int row) const {
        return GetCellRect(cellWidth, cellHeight, column, row);
    }
    /// The column and the row, which may lie outside the grid.
    [[nodiscard]] Lark::Point GetCellAt(int x, int y) const {
        const auto index = [](double distance, int size) { return Lark::Trunc(std::floor(distance / size)); };
        return {index(x - origin.x, cellWidth), index(y - origin.y, cellHeight)};
    }

    Lark::Point origin;
    int cellWidth = 0;
    int cellHeight = 0;
};
