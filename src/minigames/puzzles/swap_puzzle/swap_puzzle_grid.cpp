#include "minigames/puzzles/swap_puzzle/swap_puzzle_grid.h"

#include <algorithm>

#include "minigames/puzzles/timed_board/take_random.h"

namespace {

constexpr int kLongestSide = 100;

/// One that belongs elsewhere, while there is one.
SwapPuzzleElement& TakeStranger(std::vector<SwapPuzzleElement*>& pool, int column, int row) {
    SwapPuzzleElement* tile = TakeRandom(pool);
    if (!tile->BelongsAt(column, row) || pool.empty()) return *tile;
    SwapPuzzleElement* other = TakeRandom(pool);
    pool.push_back(tile);
    return *other;
}

}  // namespace

SwapPuzzleGrid::SwapPuzzleGrid(int width, int height, int alreadyInPlace)
    : Grid(std::clamp(width, 1, kLongestSide), std::clamp(height, 1, kLongestSide)) {
    ShuffleTiles(alreadyInPlace);
}

void SwapPuzzleGrid::ShuffleTiles(int alreadyInPlace) {
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) tiles.push_back({column, row});
    }
    std::vector<SwapPuzzleElement*> pool;
    for (SwapPuzzleElement& tile : tiles) pool.push_back(&tile);

    for (; alreadyInPlace > 0 && !pool.empty(); --alreadyInPlace) {
        SwapPuzzleElement& tile = *TakeRandom(pool);
        Put(tile.homeColumn, tile.homeRow, tile);
    }
    SwapPuzzleElement* last = nullptr;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            if (GetCell(column, row)) continue;
            last = &TakeStranger(pool, column, row);
            Put(column, row, *last);
        }
    }
    // The last empty cell takes whatever tile is left, which may be its own; a tile that starts at home is
    // never counted, so the win would show one tile short. It changes places with the first tile that lies
    // astray.
    if (!last || !last->BelongsAt(last->column, last->row)) return;
    for (SwapPuzzleElement& stranger : tiles) {
        if (stranger.BelongsAt(stranger.column, stranger.row)) continue;
        const int column = stranger.column;
        const int row = stranger.row;
        Put(last->column, last->row, stranger);
        Put(column, row, *last);
        return;
    }
}

std::vector<const SwapPuzzleElement*> SwapPuzzleGrid::TakeMatches() {
    std::vector<const SwapPuzzleElement*> matches;
    for (const SwapPuzzleElement* tile : GetElements()) {
        if (!tile->BelongsAt(tile->column, tile->row)) continue;
        SetCell(tile->column, tile->row, nullptr);
        matches.push_back(tile);
    }
    return matches;
}
