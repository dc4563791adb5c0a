#include "minigames/puzzles/timed_board/timed_board.h"

#include <utility>

#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr int kPointsPerMove = 300;
constexpr int kScoreStat = 0;
constexpr int kTimeBonusStat = 4;
constexpr float kBonusPerSecond = 10;
constexpr int kDoubleClickUpdates = 45;
constexpr float kDoubleClickReach = 4;

}  // namespace

TimedBoard::TimedBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath)
    : BaseBoard(game, configPath, interfacePath),
      config(configPath),
      backgroundPicture(LoadPicture("Background")),
      tableShadow(CreateFloatingImageGraphic(config.GetRoot("TableShadow"))),
      timer(config.GetRoot("leveltime").GetFloat("time")),
      score(interfacePath),
      interfacePicture(LoadPicture("Interface")),
      items(interfacePath) {
    levelTimer = &timer;
    buttonsBar = &buttons;
    AttachInterfaceScore(&score);
}

ImageHandle TimedBoard::LoadPicture(const char* element) const {
    return ImageHandle(game.LoadImageForDisplay(config.GetRoot(element).GetString("path")));
}

void TimedBoard::RegisterSound(const std::string& name) const {
    AbstractSoundSystem& sounds = game.GetSoundSystem();
    if (!sounds.IsLoaded(name)) sounds.LoadSound("sounds/" + name + ".ogg", name);
}

int TimedBoard::GetStatValue(int index) const {
    if (index == kScoreStat) return score.score;
    return index == kTimeBonusStat ? Lark::Trunc(timer.GetRemaining() * kBonusPerSecond) : 0;
}

void TimedBoard::OnMouseDown(int atX, int atY, int clicks) {
    OnAnyPress();
    BaseBoard::OnMouseDown(atX, atY, clicks);
    if (!IsTimeUp() && Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left)
        OnLeftPress(atX, atY, CountPress({atX, atY}));
}

int TimedBoard::CountPress(Lark::Point place) {
    const std::optional<Press> previous = std::exchange(singlePress, {});
    if (previous && updateCount - previous->update <= kDoubleClickUpdates &&
        Distance(ToPointF(previous->place), ToPointF(place)) <= kDoubleClickReach)
        return 2;
    singlePress = {place, updateCount};
    return 1;
}

bool TimedBoard::UseHint() {
    if (IsLevelCompleted() || IsTimeUp()) return false;
    std::vector<Lark::Rect> places = FindHint();
    if (places.empty()) return false;
    minigameHint->disabled = true;
    GetGeneralHint().rectangles = std::move(places);
    GetGeneralHint().Show();
    ++statistics.hintsUsed;
    return true;
}

void TimedBoard::ReleaseHintButton() {
    if (minigameHint) minigameHint->disabled = minigameHint->usesLeft <= 0;
}

void TimedBoard::Reward(Lark::PointF place) {
    score.AddScore(kPointsPerMove, place);
    ResetHelpHighlight();
}

void TimedBoard::OnSolved() {
    // A file that did not load leaves nothing to do, which is no win.
    if (!config.IsOk() || IsTimeUp() || !IsPlayAllowed() || std::exchange(solved, true)) return;
    // The clue stops the board, and a score caught in the middle of its pop would stay swollen behind it.
    score.FinishAnimations();
    ShowClue();
}

void TimedBoard::OnFinishEffectDone() {
    score.FinishAnimations();
    ShowStatsDialog();
}

void TimedBoard::DrawBackdrop(Lark::Graphics* g, const ImageHandle& picture) {
    if (picture) g->DrawImage(picture.get(), 0, 0);
}

void TimedBoard::DrawTableShadow(Lark::Graphics* g) const {
    if (!game.GetProfile().disableEyeCandies) tableShadow->Draw(g);
}

void TimedBoard::DrawInterface(Lark::Graphics* g) {
    DrawBackdrop(g, interfacePicture);
    DrawFindList(g);
    timer.Draw(g);
    const auto [found, total] = GetProgress();
    items.found = found;
    items.total = total;
    items.Refresh(g);
    score.Draw(g);
}
