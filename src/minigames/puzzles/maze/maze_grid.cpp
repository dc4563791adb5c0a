#include "minigames/puzzles/maze/maze_grid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

using Lark::Point;

namespace {

constexpr int kMostCellsASide = 200;

struct Side {
    MazeFlag wall;
    Point step;
};

constexpr Side kNorth{kNorthWall, {0, -1}};
constexpr Side kSouth{kSouthWall, {0, 1}};
constexpr Side kEast{kEastWall, {1, 0}};
constexpr Side kWest{kWestWall, {-1, 0}};
constexpr std::array kSearchOrder{kNorth, kSouth, kEast, kWest};

struct Corner {
    MazeFlag flag;
    Side first;
    Side second;
};

constexpr Corner kCorners[] = {{kNorthWestCorner, kNorth, kWest},
                               {kNorthEastCorner, kNorth, kEast},
                               {kSouthWestCorner, kSouth, kWest},
                               {kSouthEastCorner, kSouth, kEast}};

bool IsWithin(Point distance, Point window) {
    return (window.x <= 0 || std::abs(distance.x) <= window.x) &&
           (window.y <= 0 || std::abs(distance.y) <= window.y);
}

}  // namespace

MazeGrid::MazeGrid(int width, int height, const std::vector<std::string>& rows)
    : bounds(0, 0, std::clamp(width, 0, kMostCellsASide), std::clamp(height, 0, kMostCellsASide)),
      walls(static_cast<size_t>(bounds.width) * bounds.height) {
    for (int y = 0; y < bounds.height && y < std::ssize(rows); ++y) {
        for (int x = 0; x < bounds.width && x < std::ssize(rows[y]); ++x) {
            const char* digit = &rows[y][x];
            std::from_chars(digit, digit + 1, walls[IndexOf({x, y})], 16);
        }
    }
}

unsigned MazeGrid::GetCornerFlags(Point cell) const {
    unsigned flags = GetWalls(cell);
    for (const auto& [flag, first, second] : kCorners) {
        const bool open = !(flags & (first.wall | second.wall));
        if (open &&
            ((GetWalls(cell + first.step) & second.wall) || (GetWalls(cell + second.step) & first.wall))) {
            flags |= flag;
        }
    }
    return flags;
}

std::vector<Point> MazeGrid::FindPath(Point start, Point target, Point window) const {
    if (!Contains(start)) return {};
    // Depth first. A cell that has had a side tried is never entered again, so loops do no harm.
    std::vector<size_t> sidesTried(walls.size());
    std::vector<Point> path{start};
    while (!path.empty() && path.back() != target) {
        const Point cell = path.back();
        size_t& tried = sidesTried[IndexOf(cell)];
        if (tried == kSearchOrder.size()) {
            path.pop_back();
            continue;
        }
        const Side& side = kSearchOrder[tried++];
        const Point next = cell + side.step;
        if (!(GetWalls(cell) & side.wall) && Contains(next) && sidesTried[IndexOf(next)] == 0 &&
            IsWithin(next - start, window)) {
            path.push_back(next);
        }
    }
    return path;
}
