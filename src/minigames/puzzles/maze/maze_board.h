// The level in which the party walks a maze to its exit.
#pragma once

#include <optional>
#include <string>

#include "minigames/puzzles/maze/maze.h"
#include "minigames/puzzles/puzzle_board.h"

class MazeBoard : public PuzzleBoard {
public:
    using PuzzleBoard::PuzzleBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnHintButton(const std::string& kind) override;

    [[nodiscard]] const MazeWalk& GetWalk() const { return maze->GetWalk(); }
    [[nodiscard]] const Maze& GetMaze() const { return *maze; }
    /// The steps of the hint are on the screen.
    [[nodiscard]] bool IsShowingHint() const { return hintTime && !hintFlight.IsFlying(); }
    /// In pixels of the maze.
    [[nodiscard]] const MazePath& GetHintPath() const { return hintPath; }

protected:
    void ReadConfig(const SimpleXml& document, const SimpleXml& /*panelDocument*/) override {
        maze.emplace(document);
    }
    void UpdateGame(float seconds) override;

private:
    /// Over floor that no short way reaches, the pointer says that a click there would not walk.
    void ShowWhetherFloorTakesClicks();

    std::optional<Maze> maze;  ///< Set by loading.
    MazePath hintPath;
    std::optional<float> hintTime;  ///< It waits for the hint's flight to end.
    bool stepsDue = false;          ///< The steps are found afresh when the flight has arrived.
    bool pointerRefused = false;
};
