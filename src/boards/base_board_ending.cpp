// The two ways in which a level ends: the win, and the end of its time.

#include <utility>

#include "boards/base_board.h"
#include "boards/effects/level_end_effects.h"
#include "boards/level_timer.h"

namespace {

// A scene does not fill the screen, so its banners stand off centre.
constexpr int kSceneWinShift = 36;
constexpr Lark::PointF kSceneTimeUpCenter{436, 300};

}  // namespace

void BaseBoard::WinLevel() {
    tutorialDelay.reset();
    if (timeUp || completed) return;
    if (zoom) {
        winPending = true;
        return;
    }
    for (const PanelPart part : {kSkipButton, kCloseButton, kContinueButton}) {
        if (IsPanelShown(part)) SetPanelRequest(part, false);
    }
    OnBeforeWin();
    game.MarkCurrentLevelCompleted();
    completed = true;
    if (levelTimer) levelTimer->Pause();
    OnLevelWon();
}

void BaseBoard::OnLevelWon() {
    if (timeUp) return;
    if (skipLevelFinishedEffect) return OnLevelFinishedEffectDone();
    game.PlaySound("level_win");
    if (!levelFinishedEffect) CreateLevelFinishedEffect();
    levelFinishedEffect->Start();
}

void BaseBoard::CreateLevelFinishedEffect() {
    levelFinishedEffect = std::make_unique<LevelFinishedEffect>(*this);
    if (IsSceneBoard())
        levelFinishedEffect->SetPosition(Lark::ToPointF({width / 2 + kSceneWinShift, height / 2}));
}

bool BaseBoard::IsFinishEffectRunning() const {
    return levelFinishedEffect && levelFinishedEffect->IsRunning();
}

void BaseBoard::FinishLevel() {
    if (timeUp || std::exchange(levelFinished, true)) return;
    if (levelTimer) statistics.timeLeft = Lark::Trunc(levelTimer->GetRemaining());
    statistics.result = LevelResult::Finished;
    OnLoadingEffectsDone();
}

void BaseBoard::OnTimeUp() {
    if (completed || std::exchange(timeUp, true)) return;
    tutorialDelay.reset();
    if (IsSceneBoard()) timeUpEffect->SetPosition(kSceneTimeUpCenter);
    timeUpEffect->Start();
    game.PlaySound("level_failed");
    statistics.result = LevelResult::TimeUp;
}

void BaseBoard::WinOrContinueToNextPart() {
    if (game.HasNextPart(game.GetCurrentLevelName())) return ContinueToLevelEnd();
    WinLevel();
}
