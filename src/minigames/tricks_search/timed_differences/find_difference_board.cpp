#include "minigames/tricks_search/timed_differences/find_difference_board.h"

#include <algorithm>
#include <utility>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "services/player_profile.h"
#include "sound/abstract_sound_system.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kPointsPerFind = 300;
constexpr int kPointsPerSecondLeft = 10;
constexpr float kQuickMissTime = 2;
constexpr int kMissesPerPenalty = 3;
constexpr float kPenaltySeconds = 30;
constexpr int kMostCellsInLine = 256;
/// For a file that gives none: without it the time would be up before the first click.
constexpr float kDefaultLevelTime = 300;

/// A side too short to be noticed grows at both ends.
Lark::Rect Noticeable(Lark::Rect area) {
    constexpr int kShortest = 35;
    constexpr int kMargin = 15;
    if (area.width < kShortest) area = {area.x - kMargin, area.y, area.width + 2 * kMargin, area.height};
    if (area.height < kShortest) area = {area.x, area.y - kMargin, area.width, area.height + 2 * kMargin};
    return area;
}

AnimationSpec LoadSprite(const SimpleXmlNode& node) {
    const int rows = std::clamp(node.GetInt("rows"), 1, kMostCellsInLine);
    const int columns = std::clamp(node.GetInt("cols"), 1, kMostCellsInLine);
    return {GameServices::Instance().LoadImageForDisplay(node.GetString("path")), rows, columns,
            rows * columns, static_cast<float>(node.GetInt("fps"))};
}

float ReadLevelTime(const SimpleXml& config) {
    const float seconds = config.GetRoot("leveltime").GetFloat("time");
    if (seconds > 0) return seconds;
    if (config.IsOk()) Lark::WarnAboutFile(config.GetPath(), "no level time; the clock gives five minutes");
    return kDefaultLevelTime;
}

}  // namespace

FindDifferenceBoard::FindDifferenceBoard(GameServices& game, const SimpleXml& config,
                                         const std::string& interfacePath)
    : BaseBoard(game, config.GetPath(), config.GetPath()),
      set(config),
      interfacePicture(game.LoadImageForDisplay(config.GetRoot("Interface").GetString("path"))),
      sprite(LoadSprite(config.GetRoot("Effect"))),
      spriteScale(ReadXmlFloatPoint(config.GetRoot("Effect"), "scalex", "scaley")),
      timer(ReadLevelTime(config)),
      items(interfacePath),
      score(interfacePath),
      twinCursor(config.GetRoot("cursor").GetString("path")),
      backgroundParticles(DifferentParticlesWrapperVector(config.GetRoot("BackgroundParticles"))),
      shakers(true, config.GetRoot("Shakers")),
      penaltyPicture(game.LoadImageForDisplay("interface/penalty")),
      debug(config.GetRoot("debug").GetBool("on")) {
    background = game.LoadImageForDisplay(config.GetRoot("Background").GetString("path"));
    levelTimer = &timer;
    buttonsBar = &buttons;
    AttachInterfaceScore(&score);
    CreateMinigameHint("hint");
    wrongClickParticles.Stop();

    // The sounds stay registered: the next level may be built before this one is deleted.
    const auto registerSound = [&game](const std::string& path, const char* name) {
        if (!path.empty() && !game.GetSoundSystem().IsLoaded(name))
            game.GetSoundSystem().LoadSound(path, name);
    };
    registerSound(config.GetRoot("WrongClick").GetString("sound"), "wrong_click");
    registerSound(config.GetRoot("FoundClue").GetString("sound"), "found_clue");
    registerSound("sounds/finddiff.ogg", "finddiff_found");
}

int FindDifferenceBoard::GetStatValue(int index) const {
    if (index == 0) return score.score;
    return index == 4 ? std::min(Lark::Trunc(timer.GetRemaining()), 1'000'000) * kPointsPerSecondLeft : 0;
}

void FindDifferenceBoard::OnMouseDown(int atX, int atY, int clicks) {
    BaseBoard::OnMouseDown(atX, atY, clicks);
    if (clicks <= 0 || IsTimeUp() || minigameHint->Contains(atX, atY)) return;
    const std::vector<DifferenceSet::Difference> hits = set.SetFoundAt({atX, atY});
    if (hits.empty()) return PenalizeWrongClick({atX, atY});

    GetGeneralHint().Hide();
    const bool clue = std::ranges::any_of(hits, &DifferenceSet::Difference::clue);
    if (clue) ShowClue();
    game.PlaySound(clue ? "found_clue" : "finddiff_found");
    for (const auto& hit : hits) OnDifferenceRemoved(hit.area, {atX, atY});
    quickMisses = 0;
    hintsTopicPending = false;
    ResetHelpHighlight();
}

void FindDifferenceBoard::OnDifferenceRemoved(const Lark::Rect& area, Lark::Point clickedAt) {
    for (const Lark::Rect& copy : set.InEveryCopy(area))
        foundEffects.push_back({Noticeable(ScaleRectAboutCenter(copy, spriteScale.x, spriteScale.y))});
    score.AddScore(kPointsPerFind, ToPointF(clickedAt));
}

void FindDifferenceBoard::PenalizeWrongClick(Lark::Point at) {
    if (game.GetProfile().relaxed) return;
    wrongClickParticles.SetPositionInt(at);
    wrongClickParticles.Restart();
    game.PlaySound("wrong_click");
    if (IsLevelCompleted() || timer.IsPaused() || IsFinishEffectRunning()) return;

    const float now = timer.GetRemaining();
    quickMisses = std::exchange(lastMissTime, now) - now <= kQuickMissTime ? quickMisses + 1 : 1;
    if (quickMisses < kMissesPerPenalty) return;
    quickMisses = 0;
    ++penalties;
    timer.AddPenalty(&statistics.penaltyCount, kPenaltySeconds);
    flyingPenalties.push_back(std::make_unique<graphic::SharedImageGraphic>(penaltyPicture));
    FloatAway(*flyingPenalties.back(), ToPointF(at));
}

bool FindDifferenceBoard::UseHint() {
    const std::vector<Lark::Rect> areas = set.GetHintRects();
    if (IsLevelCompleted() || IsTimeUp() || areas.empty()) return false;
    minigameHint->disabled = true;
    GeneralHint& hint = GetGeneralHint();
    hint.rectangles.clear();
    for (const Lark::Rect& area : areas) hint.rectangles.push_back(Noticeable(area));
    hint.Show();
    ++statistics.hintsUsed;
    hintsTopicPending = false;
    return true;
}

void FindDifferenceBoard::OnGeneralHintClosed() {
    minigameHint->disabled = minigameHint->usesLeft <= 0;
}

void FindDifferenceBoard::UpdateHelpTopics() {
    if (hintsTopicPending && (--updatesToHintsTopic <= 0 || penalties > 1)) {
        hintsTopicPending = false;
        ShowTutorial("Hints", false);
    }
    if (penalties == 1 && std::exchange(penaltyTopicPending, false)) ShowTutorial("Penalty", false);
}

int FindDifferenceBoard::GetFrame(const FoundEffect& effect) const {
    return sprite.framesPerSecond > 0 ? Lark::Trunc(effect.elapsed * sprite.framesPerSecond)
                                      : sprite.frameCount;
}

void FindDifferenceBoard::Update() {
    BaseBoard::Update();
    for (FoundEffect& effect : foundEffects) effect.elapsed += kTimeStep;
    if (IsPlayAllowed() && !IsTimeUp()) {
        timer.Tick();
        UpdateHelpTopics();
        const bool marksDrawn = foundEffects.empty() || GetFrame(foundEffects.back()) >= sprite.frameCount;
        if (set.CountFound() == std::ssize(set.differences) && marksDrawn) WinLevel();
    }
    wrongClickParticles.Update(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
    score.Update(kTimeStep);
    shakers.Update(kTimeStep);
    UpdateGraphics(flyingPenalties, kTimeStep);
    std::erase_if(flyingPenalties, [](const auto& picture) { return picture->AreEffectorsDone(); });
}

void FindDifferenceBoard::OnFinishEffectDone() {
    score.FinishAnimations();
    flyingPenalties.clear();
    ShowStatsDialog();
}

void FindDifferenceBoard::DrawBoard(Lark::Graphics* g) {
    g->DrawImage(background.get(), 0, 0);
    for (const FoundEffect& effect : foundEffects)
        g->DrawImage(sprite.sheet.get(), effect.area, sprite.GetCellRect(GetFrame(effect)));
    backgroundParticles.DrawAll(g);
    shakers.Draw(g);
    if (debug) DrawDebug(g);
    // The counts go with their captions, which the wall bears: a story dims both alike.
    items.found = set.CountFound();
    items.total = static_cast<int>(set.differences.size());
    items.Refresh(g);
    score.Draw(g);
    wrongClickParticles.Draw(g);
    DrawGraphicList(flyingPenalties, g);
}

void FindDifferenceBoard::DrawDebug(Lark::Graphics* g) const {
    g->SetColor(Lark::Color::White);
    for (const auto& difference : set.differences) {
        for (const Lark::Rect& area : set.InEveryCopy(difference.area)) g->DrawRect(area);
    }
}

void FindDifferenceBoard::DrawInterface(Lark::Graphics* g) {
    g->DrawImage(interfacePicture.get(), 0, 0);
    timer.Draw(g);
    if (!IsPlayAllowed() || !widgetManager) return;
    for (const Lark::Point twin : set.GetTwinsOf({widgetManager->lastMouseX, widgetManager->lastMouseY})) {
        // Its middle marks the point, as the pointer's tip does in the copy under it.
        twinCursor.SetPosition(ToPointF(twin));
        twinCursor.Draw(g);
    }
}
