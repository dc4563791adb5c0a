// The walls of a maze, and the routes between its cells.
#pragma once

#include <string>
#include <vector>

#include "display/geometry.h"

/// The side of a cell, in pixels.
inline constexpr int kMazeCellSize = 220;

/// The walls of a cell, as the level files write them, and the corners that its neighbours' walls push into
/// it.
enum MazeFlag : unsigned {
    kEastWall = 1,
    kWestWall = 2,
    kSouthWall = 4,
    kNorthWall = 8,
    kNorthWestCorner = 0x10,
    kNorthEastCorner = 0x20,
    kSouthWestCorner = 0x40,
    kSouthEastCorner = 0x80,
};

/// A step is blocked only by a wall of the cell that it leaves.
class MazeGrid {
public:
    /// Each row has a hexadecimal digit for each cell. Whatever is missing or is no such digit is open.
    MazeGrid(int width, int height, const std::vector<std::string>& rows);

    [[nodiscard]] int GetWidth() const { return bounds.width; }
    [[nodiscard]] int GetHeight() const { return bounds.height; }
    [[nodiscard]] bool Contains(Lark::Point cell) const { return bounds.Contains(cell); }
    /// Cells are counted row after row.
    [[nodiscard]] size_t IndexOf(Lark::Point cell) const { return cell.y * bounds.width + cell.x; }

    /// None outside the maze.
    [[nodiscard]] unsigned GetWalls(Lark::Point cell) const {
        return Contains(cell) ? walls[IndexOf(cell)] : 0;
    }
    /// The walls with the outer corners added.
    [[nodiscard]] unsigned GetCornerFlags(Lark::Point cell) const;

    /// The cells from `start` to `target`, both included; empty when there is no way. It strays no further
    /// from the start than `window` columns and rows, of which 0 sets no limit.
    [[nodiscard]] std::vector<Lark::Point> FindPath(Lark::Point start, Lark::Point target,
                                                    Lark::Point window = {}) const;

private:
    Lark::Rect bounds;
    std::vector<unsigned> walls;
};
