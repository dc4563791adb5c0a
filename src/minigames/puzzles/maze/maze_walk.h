// Where the party stands in a maze, and how it walks along the middle of the corridors.
#pragma once

#include <deque>
#include <span>

#include "minigames/puzzles/maze/maze_grid.h"

/// One straight run, in pixels of the maze.
struct MazePathSegment {
    Lark::Point start;
    Lark::Point end;
};

using MazePath = std::deque<MazePathSegment>;

/// In the order of a hero's looks.
enum class Facing { Up, Down, Left, Right };

/// The division truncates, so the strip just west or north of the maze counts as its first column or row.
constexpr Lark::Point MazeCellAt(Lark::Point pixel) {
    return pixel / kMazeCellSize;
}

constexpr Lark::Point MiddleOfMazeCell(Lark::Point cell) {
    return cell * kMazeCellSize + Lark::Point{kMazeCellSize / 2, kMazeCellSize / 2};
}

class MazeWalk {
public:
    /// The speed is in pixels a second.
    MazeWalk(const MazeGrid& grid, Lark::Point startCell, Lark::Point exitCell, float speed);

    /// Sets out for a cell nearby, or stops when no short way leads there.
    void WalkTo(Lark::Point cell);
    /// Whether a click on the cell sets out for it.
    [[nodiscard]] bool CanWalkTo(Lark::Point cell) const;
    void Update(float seconds);
    /// The next two steps towards the exit; empty in the exit and when no way leads there.
    [[nodiscard]] MazePath FindHint() const;

    [[nodiscard]] Lark::Point GetPosition() const { return position; }
    [[nodiscard]] Lark::Point GetCell() const { return MazeCellAt(position); }
    [[nodiscard]] Lark::Point GetExit() const { return exit; }
    [[nodiscard]] Facing GetFacing() const { return facing; }
    [[nodiscard]] const MazePath& GetPath() const { return path; }
    [[nodiscard]] bool IsWalking() const { return !path.empty(); }
    [[nodiscard]] bool HasArrived() const { return !IsWalking() && GetCell() == exit; }

private:
    /// Joins a row of cells into straight runs that begin where the party stands.
    [[nodiscard]] MazePath FinishPath(std::span<const Lark::Point> cells) const;

    const MazeGrid& grid;
    Lark::Point position;
    Lark::Point exit;
    float speed;
    MazePath path;
    float elapsed = 0;  ///< On the first segment.
    Facing facing = Facing::Up;
};
