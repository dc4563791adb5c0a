// The exchange of two cells of a grid, which takes a while.
#pragma once

#include "minigames/puzzles/grid/grid.h"

class GridSwapperHandler {
public:
    virtual ~GridSwapperHandler() = default;
    /// Called once, when the swap's time is up. It lasts until `GridSwapper::Finish`.
    virtual void OnSwapFinished() = 0;
};

/// An element has the members `column` and `row`, which stay as they are until the swap is finished.
template <class T>
class GridSwapper {
public:
    /// The handler may be null.
    GridSwapper(Grid<T>& grid, float duration, GridSwapperHandler* handler)
        : grid(grid), duration(duration), handler(handler) {}

    /// Takes both elements out of the grid. With an empty cell no swap starts.
    void Begin(int firstColumn, int firstRow, int secondColumn, int secondRow) {
        first = grid.GetCell(firstColumn, firstRow);
        second = grid.GetCell(secondColumn, secondRow);
        elapsed = 0;
        finished = false;
        if (IsRunning()) {
            grid.SetCell(firstColumn, firstRow, nullptr);
            grid.SetCell(secondColumn, secondRow, nullptr);
        } else {
            first = second = nullptr;
        }
    }

    void Update(float seconds) {
        if (!IsRunning()) return;
        elapsed += seconds;
        if (finished || elapsed < duration) return;
        finished = true;
        if (handler) handler->OnSwapFinished();
    }

    /// Puts each element into the other's cell. The pair is remembered, unless this was its swap back.
    void Finish() {
        if (IsRunning()) {
            const bool swappedBack = previousFirst && previousSecond;
            previousFirst = swappedBack ? nullptr : first;
            previousSecond = swappedBack ? nullptr : second;
            const int column = first->column;
            const int row = first->row;
            grid.Put(second->column, second->row, *first);
            grid.Put(column, row, *second);
        }
        first = second = nullptr;
    }

    void ForgetPreviousPair() { previousFirst = previousSecond = nullptr; }
    [[nodiscard]] bool IsRunning() const { return first && second; }
    /// From 0 to 1.
    [[nodiscard]] float GetProgress() const { return elapsed < duration ? elapsed / duration : 1; }

    Grid<T>& grid;
    T* first = nullptr;
    T* second = nullptr;
    T* previousFirst = nullptr;
    T* previousSecond = nullptr;
    float duration;  ///< In seconds, as is `elapsed`.
    float elapsed = 0;
    GridSwapperHandler* handler;
    bool finished = false;
};
