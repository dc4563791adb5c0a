// The cells of the tile minigames, by column and row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/random.h"

/// It owns none of its elements. Null is an empty cell.
template <class T>
class Grid {
public:
    Grid(int width, int height)
        : width(std::max(width, 0)),
          height(std::max(height, 0)),
          cells(static_cast<size_t>(this->width) * this->height) {}
    virtual ~Grid() = default;

    /// Null outside the grid, too.
    [[nodiscard]] T* GetCell(int column, int row) const {
        const bool inside = column >= 0 && column < width && row >= 0 && row < height;
        return inside ? cells[column * height + row] : nullptr;
    }
    /// The cell must exist.
    void SetCell(int column, int row, T* element) { cells[column * height + row] = element; }
    /// Also tells the element its `column` and `row`.
    void Put(int column, int row, T& element) {
        SetCell(column, row, &element);
        element.column = column;
        element.row = row;
    }

    [[nodiscard]] bool IsEmpty() const {
        return std::ranges::all_of(cells, [](T* cell) { return !cell; });
    }
    /// Column by column.
    [[nodiscard]] std::vector<T*> GetElements() const {
        std::vector<T*> elements = cells;
        std::erase(elements, nullptr);
        return elements;
    }
    /// Null for an empty grid.
    [[nodiscard]] T* GetRandomElement() const {
        if (IsEmpty()) return nullptr;
        while (true) {
            const int row = Lark::GameRandBelow(height);
            if (T* element = GetCell(Lark::GameRandBelow(width), row)) return element;
        }
    }

    const int width;
    const int height;

private:
    std::vector<T*> cells;
};
