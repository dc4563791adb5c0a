#include "minigames/puzzles/maze/maze_walk.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphic/geometry_helpers.h"
#include "graphic/modifiers.h"

using Lark::Point;

namespace {

constexpr Point kClickWindow{3, 2};
constexpr size_t kHintSteps = 2;
constexpr float kLeastSpeed = 0.1f;

bool AreInLine(Point a, Point b) {
    return a.x == b.x || a.y == b.y;
}

Facing FacingAlong(Point run) {
    if (run.y != 0) return run.y < 0 ? Facing::Up : Facing::Down;
    return run.x < 0 ? Facing::Left : Facing::Right;
}

}  // namespace

MazeWalk::MazeWalk(const MazeGrid& grid, Point startCell, Point exitCell, float speed)
    : grid(grid),
      position(MiddleOfMazeCell(grid.Contains(startCell) ? startCell : Point{})),
      exit(exitCell),
      speed(speed < kLeastSpeed ? 1 : speed) {}

void MazeWalk::WalkTo(Point cell) {
    elapsed = 0;
    if (cell == GetCell()) {
        path = {{position, MiddleOfMazeCell(cell)}};
    } else {
        path = FinishPath(grid.FindPath(GetCell(), cell, kClickWindow));
    }
}

bool MazeWalk::CanWalkTo(Point cell) const {
    return cell == GetCell() || !grid.FindPath(GetCell(), cell, kClickWindow).empty();
}

MazePath MazeWalk::FindHint() const {
    std::vector<Point> cells = grid.FindPath(GetCell(), exit);
    cells.resize(std::min(cells.size(), kHintSteps + 1));
    return FinishPath(cells);
}

MazePath MazeWalk::FinishPath(std::span<const Point> cells) const {
    MazePath runs;
    for (size_t step = 1; step < cells.size(); ++step) {
        const Point end = MiddleOfMazeCell(cells[step]);
        if (!runs.empty() && AreInLine(runs.back().start, end)) {
            runs.back().end = end;
        } else {
            runs.push_back({MiddleOfMazeCell(cells[step - 1]), end});
        }
    }
    if (runs.empty()) return runs;

    MazePathSegment& first = runs.front();
    if (first.start.x == first.end.x ? position.x == first.start.x : position.y == first.start.y) {
        first.start = position;
    } else {
        runs.push_front({position, first.start});
    }
    return runs;
}

void MazeWalk::Update(float seconds) {
    if (path.empty()) return;
    const auto [start, end] = path.front();
    const Point run = end - start;
    const float duration = static_cast<float>(std::max(std::abs(run.x), std::abs(run.y))) / speed;
    elapsed += seconds;
    if (elapsed < duration) {
        position = ToPoint(LerpIntPoint(start, end, graphic::modifiers::CosEaseFull(elapsed / duration)));
        facing = FacingAlong(run);
        return;
    }
    position = end;
    elapsed = 0;
    path.pop_front();
    if (GetCell() == exit) path.clear();
}
