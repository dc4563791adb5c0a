// How the swap puzzle's tiles are shown: at rest, fading away at home, and changing places.
#pragma once

#include <string>
#include <vector>

#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/grid/grid_drawer.h"
#include "minigames/puzzles/grid/grid_swapper.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_grid.h"
#include "services/game_look.h"

class SwapPuzzleDrawer {
public:
    /// From the `Grid` element.
    SwapPuzzleDrawer(const SimpleXmlNode& node, const SwapPuzzleGrid& grid);

    [[nodiscard]] Lark::Rect GetCellRect(const SwapPuzzleElement& tile) const {
        return cells.GetCellRect(tile.column, tile.row);
    }
    [[nodiscard]] Lark::Rect GetHomeRect(const SwapPuzzleElement& tile) const {
        return cells.GetCellRect(tile.homeColumn, tile.homeRow);
    }

    /// The whole picture, and over it the tiles of the grid, reddened.
    void Draw(Lark::Graphics* g) const;
    void DrawTile(Lark::Graphics* g, const SwapPuzzleElement& tile, const Lark::Rect& place) const;

    GridDrawer cells;

private:
    const SwapPuzzleGrid& grid;
    ImageHandle picture;
};

class SwapPuzzleRemover {
public:
    SwapPuzzleRemover(const SwapPuzzleDrawer& drawer, float duration) : drawer(drawer), duration(duration) {}

    void Add(const SwapPuzzleElement& tile) { fades.push_back({&tile}); }
    [[nodiscard]] bool IsIdle() const { return fades.empty(); }
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    struct Fade {
        const SwapPuzzleElement* tile;
        float elapsed = 0;
    };

    const SwapPuzzleDrawer& drawer;
    float duration;
    std::vector<Fade> fades;
};

class SwapPuzzleSwapperDrawer {
public:
    SwapPuzzleSwapperDrawer(const GridSwapper<SwapPuzzleElement>& swapper, const SwapPuzzleDrawer& drawer,
                            const std::string& particlePath);

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    [[nodiscard]] Lark::Rect GetMovingRect(const SwapPuzzleElement& tile) const;

    const GridSwapper<SwapPuzzleElement>& swapper;
    const SwapPuzzleDrawer& drawer;
    TParticlesWrapperVector trails;
};
