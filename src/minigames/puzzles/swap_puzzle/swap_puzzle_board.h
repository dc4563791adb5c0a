// The level type "SwapPuzzle": any two tiles of a shuffled picture change places, until all are home.
#pragma once

#include <string>
#include <vector>

#include "minigames/puzzles/grid/grid_selection.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_drawers.h"
#include "minigames/puzzles/timed_board/timed_board.h"

class SwapPuzzleBoard : public TimedBoard, private GridSwapperHandler {
public:
    SwapPuzzleBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    [[nodiscard]] const SwapPuzzleGrid& GetGrid() const { return grid; }
    [[nodiscard]] const SwapPuzzleDrawer& GetDrawer() const { return drawer; }
    /// Tiles that started at home are not among those found.
    [[nodiscard]] Progress GetProgress() const override { return {matchedCount, grid.width * grid.height}; }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;

private:
    void OnLeftPress(int atX, int atY, int clicks) override;
    [[nodiscard]] std::vector<Lark::Rect> FindHint() const override;
    void OnSwapFinished() override;
    void UpdateSelectionParticles();

    ImageHandle tablePicture;
    TParticlesWrapperVector backgroundParticles;
    SwapPuzzleGrid grid;
    SwapPuzzleDrawer drawer;
    GridSelection<SwapPuzzleElement> selection;
    ParticlesWrapper selectionParticles;
    GridSwapper<SwapPuzzleElement> swapper;
    SwapPuzzleSwapperDrawer swapperDrawer;
    SwapPuzzleRemover remover;
    int matchedCount = 0;
};
