// The bases of the puzzles that stand over the bottom panel.
#pragma once

#include <string>

#include "hidden_object_boards/minigame_board.h"

class PuzzleBoard : public QvMinigameBoard {
public:
    using QvMinigameBoard::QvMinigameBoard;

    void Load(const std::string& levelPath) override;

protected:
    /// Sends the hint around two things that should change places, and holds the hint button meanwhile.
    void ShowPairHint(Lark::PointF first, Lark::PointF second);
    void UpdatePairHint(float seconds);

    ParticleFlight hintFlight;
};

/// It is played on the layers of a scene, and reads its own elements from the scene's meta file.
class ScenePuzzleBoard : public PuzzleBoard {
public:
    using PuzzleBoard::PuzzleBoard;

protected:
    void LoadLevel(const std::string& levelPath, SimpleXml& meta) override {
        LoadLevelWithScene(levelPath, meta);
    }
};
