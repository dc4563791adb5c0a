// The rules of the swap puzzle: shuffled tiles, each of which leaves the grid when it gets home.
#pragma once

#include <vector>

#include "minigames/puzzles/grid/grid.h"

struct SwapPuzzleElement {
    [[nodiscard]] bool BelongsAt(int atColumn, int atRow) const {
        return homeColumn == atColumn && homeRow == atRow;
    }

    int homeColumn = 0;
    int homeRow = 0;
    int column = 0;
    int row = 0;
};

class SwapPuzzleGrid : public Grid<SwapPuzzleElement> {
public:
    /// So many tiles start at home. Of the others only the last one dealt can, for want of another cell.
    SwapPuzzleGrid(int width, int height, int alreadyInPlace);
    SwapPuzzleGrid(const SwapPuzzleGrid&) = delete;
    SwapPuzzleGrid& operator=(const SwapPuzzleGrid&) = delete;

    /// Takes the tiles that are at home out of the grid. They live as long as it does.
    std::vector<const SwapPuzzleElement*> TakeMatches();

private:
    void ShuffleTiles(int alreadyInPlace);

    std::vector<SwapPuzzleElement> tiles;
};
