#include "minigames/puzzles/puzzle_board.h"

namespace {

constexpr Lark::Point kHintLoop{90, 90};

}  // namespace

void PuzzleBoard::Load(const std::string& levelPath) {
    QvMinigameBoard::Load(levelPath);
    static_cast<FlightSettings&>(hintFlight) = hintPaths;
}

void PuzzleBoard::ShowPairHint(Lark::PointF first, Lark::PointF second) {
    hintFlight.StartPair(first, second, kHintLoop);
    EnableProgressHint(false);
}

void PuzzleBoard::UpdatePairHint(float seconds) {
    if (!hintFlight.IsBusy()) return;
    hintFlight.Update(seconds);
    if (!hintFlight.IsBusy()) RestartHintProgress();
}
