#include "minigames/puzzles/maze/maze_board.h"

#include <cmath>
#include <utility>

#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "minigames/puzzles/countdown.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kHintSeconds = 5;
constexpr float kHintPeakAlpha = 200;
constexpr Lark::Point kHintLoop{120, 120};

}  // namespace

void MazeBoard::OnMouseDown(int atX, int atY, int clicks) {
    maze->OnClick({atX, atY});
    // Straight to the board's own handling: in the maze, the panel's sphere takes no clicks.
    BaseBoard::OnMouseDown(atX, atY, clicks);  // NOLINT(bugprone-parent-virtual-call)
}

void MazeBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    maze->SilenceSteps();
    PuzzleBoard::OnRemovedFromManager(manager);
}

void MazeBoard::OnHintButton(const std::string& /*kind*/) {
    if (hintTime || GetWalk().FindHint().empty()) return;
    EnableProgressHint(false);
    hintTime = kHintSeconds;
    stepsDue = true;
    hintFlight.StartTo(ToPointF(CenterOf(game.GetScreenRect())), 1, kHintLoop);
}

void MazeBoard::ShowWhetherFloorTakesClicks() {
    const bool overBoard =
        widgetManager && IsGameplayActive() &&
        widgetManager->GetWidgetAt(widgetManager->lastMouseX, widgetManager->lastMouseY).widget == this;
    const bool refused =
        overBoard && !maze->TakesClickAt({widgetManager->lastMouseX, widgetManager->lastMouseY});
    if (refused == std::exchange(pointerRefused, refused)) return;
    game.SetCursorKind(refused ? Lark::CursorKind::Forbidden : Lark::CursorKind::Arrow);
}

void MazeBoard::UpdateGame(float seconds) {
    ShowWhetherFloorTakesClicks();
    if (!IsGameplayActive()) return;
    maze->Update(seconds);
    // The steps show as soon as the trail has arrived, while its sparks die away round the party. They
    // start where the party then stands: a party that walked on while the trail flew could otherwise
    // have left them out of sight.
    if (hintTime && !hintFlight.IsFlying() && std::exchange(stepsDue, false)) hintPath = GetWalk().FindHint();
    if (!hintFlight.IsFlying() && RunsOut(hintTime, seconds)) RestartHintProgress();
    hintFlight.Update(seconds);
    if (GetWalk().HasArrived()) goalReached = true;
}

void MazeBoard::DrawBoard(Lark::Graphics* g) {
    maze->Draw(g);
    if (IsShowingHint()) {
        // It pulses once a second.
        const TintScope tint(
            g, {255, 255, 255, Lark::Trunc(std::abs(std::sin(*hintTime * kPi)) * kHintPeakAlpha)});
        maze->DrawPath(g, hintPath, false);
    }
    maze->DrawMinimap(g);
    hintFlight.Draw(g);
}
