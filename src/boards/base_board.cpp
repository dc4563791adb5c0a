// A board's life on the screen: its updates, drawing, input and pauses.

#include "boards/base_board.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "boards/dialogs/clue_dialog.h"
#include "boards/effects/level_end_effects.h"
#include "boards/effects/zoom_snapshot.h"
#include "boards/general_hint.h"
#include "boards/heads_up.h"
#include "boards/level_timer.h"
#include "boards/minigame_interface_hint.h"
#include "boards/pause_widget.h"
#include "display/geometry_readers.h"
#include "services/level_record.h"
#include "services/player_profile.h"
#include "services/xml_values.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr float kGeneralHintDuration = 3;
constexpr float kHelpGlowDuration = 3;
/// Seconds without progress after which the help button glows.
constexpr float kPatience = 90;
constexpr int kMinigameHintUses = 3;

constexpr float kFirstSeerPhrase = 5;
constexpr float kSeerPhraseInterval = 30;
constexpr std::array kSeerPhrases{"n_phrase_1", "n_phrase_2", "n_phrase_3"};
constexpr std::array<std::string_view, 5> kSeerLevelTypes{"CardsIllusion", "RunesTrick", "Trick3",
                                                          "CardsCFTrickBoard", "Trick5"};

constexpr int kKeyRightButton = 2;
constexpr int kKeyPrint = 42;

void Nest(int& count, bool deeper) {
    count = std::max(count + (deeper ? 1 : -1), 0);
}

}  // namespace

BaseBoard::BaseBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath)
    : CommonMenuWidget(game),
      pauseOverlay(std::make_unique<PauseWidget>()),
      generalHint(std::make_unique<GeneralHint>(*this, kGeneralHintDuration)),
      timeUpEffect(std::make_unique<TimeUpEffect>(*this)),
      finishBanner(game.LoadImageForDisplay(LevelFinishedEffect::kBanner, false)),
      helpButtonParticles("ps/help_btn.ps", kHelpGlowDuration),
      seerCountdown(kFirstSeerPhrase) {
    if (SimpleXml document; !configPath.empty() && document.Load(configPath)) LoadConfiguration(document);
    if (SimpleXml document; !tutorialPath.empty() && document.Load(tutorialPath)) {
        LoadTutorial(document);
        LoadHelp(document);
    }
}

BaseBoard* BaseBoard::Current() {
    return dynamic_cast<BaseBoard*>(GameServices::Instance().GetCurrentScreen());
}

BaseBoard::~BaseBoard() {
    if (shownAsLevel) game.GetStatistics().LevelEnd(*shownAsLevel, statistics);
    // These report to the board as they go, so they go while it is whole.
    shopDialog.reset();
    help.reset();
    tutorial.reset();
    storyDialogs.reset();
}

void BaseBoard::LoadConfiguration(const SimpleXml& document) {
    LoadCharacterDialogs(document);
    if (const SimpleXmlNode clue = document.GetRoot("Clue")) {
        clueDialog = std::make_unique<ClueDialog>(game, "interface/clues.xml", clue.GetString("text"),
                                                  clue.GetString("image"), *this);
    }
    if (const SimpleXmlNode goal = document.GetRoot("GoalText")) {
        goalText = {ReadXmlRect(goal, "x", "y", "width", "height"),
                    {game.GetFont(goal.GetString("font")), XmlReadColor(goal, "font_color")},
                    goal.HasAttribute("text") ? XmlReadLocalizedText(goal, "text") : ""};
    }
}

// ---- On the screen

void BaseBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    shownAsLevel = game.GetCurrentLevelName();
    Widget::OnAddedToManager(manager);
    if (buttonsBar) buttonsBar->OnAddedToManager(manager);
    drawOnTop.ResizeTo(GetRect());
    manager->AddWidget(&drawOnTop);
    if (RestoreProgress()) {
        OnStartDialogFinished();
    } else {
        PlayStartDialog();
    }
    manager->AddWidget(pauseOverlay.get());
}

void BaseBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    Widget::OnRemovedFromManager(manager);
    WithdrawDialogs();
    WithdrawSequences();
    zoom.reset();
    cursorPull.Cancel();
    manager->RemoveWidget(pauseOverlay.get());
    manager->RemoveWidget(&drawOnTop);
    if (buttonsBar) buttonsBar->OnRemovedFromManager(manager);
}

void BaseBoard::Resize(int newX, int newY, int newWidth, int newHeight) {
    Widget::Resize(newX, newY, newWidth, newHeight);
    if (buttonsBar) buttonsBar->Resize(newX, newY, newWidth, newHeight);
}

void BaseBoard::Update() {
    // A board stands where it is put: it takes no part in the slide of the menus.
    Widget::Update();  // NOLINT(bugprone-parent-virtual-call)
    boardClock.Tick();
    WatchTimer();
    if (IsPlayAllowed() && !IsPaused()) {
        --idleCountdown;
        CountDownToTutorial();
    }
    if (idleCountdown <= 0) idleCountdown = kIdleUpdates;

    generalHint->Update(kTimeStep);
    if (levelFinishedEffect) levelFinishedEffect->Update(kTimeStep);
    timeUpEffect->Update(kTimeStep);
    if (endDialogRequested && IsPlayAllowed()) {
        endDialogRequested = false;
        PlayEndDialog();
    }
    UpdateSeerPhrase();
    Invalidate();
    loadingStartEffects.Update(kTimeStep);
    UpdateZoom();
    cursorPull.Update(kTimeStep);
}

void BaseBoard::WatchTimer() {
    if (!levelTimer) return;
    const float remaining = levelTimer->GetRemaining();
    if (helpHighlightReference - remaining > kPatience) StartHelpHighlight();

    const bool decided = timeUp || winPending || IsLevelCompleted();
    if (remaining <= 0 && !decided && !game.GetProfile().relaxed && IsPlayAllowed()) OnTimeUp();
}

void BaseBoard::CountDownToTutorial() {
    if (!tutorialDelay) return;
    *tutorialDelay -= kTimeStep;
    if (*tutorialDelay > kTimeStep / 2) return;
    tutorialDelay.reset();
    StartTutorial(0, tutorialRedirector);
}

void BaseBoard::UpdateSeerPhrase() {
    seerCountdown -= kTimeStep;
    if (seerCountdown >= 2 * kTimeStep) return;
    seerCountdown = kSeerPhraseInterval;
    const LevelRecord* level = game.FindLevel(game.GetCurrentLevelName());
    if (level && std::ranges::count(kSeerLevelTypes, level->type) > 0) {
        game.PlaySound(kSeerPhrases[Lark::GameRandBelow(kSeerPhrases.size())]);
    }
}

void BaseBoard::Draw(Lark::Graphics* g) {
    if (zoom) {
        zoom->Draw(g);
    } else if (sceneCovers == 0) {
        DrawBoard(g);
    }
    if (storyDialogs) storyDialogs->DrawBackdrop(g);
    generalHint->Draw(g);
    DrawInterface(g);
    if (goalText) {
        g->SetFont(goalText->style.font);
        g->SetColor(goalText->style.color);
        g->DrawWordWrappedText(goalText->text, goalText->rect);
    }
    if (minigameHint) minigameHint->Draw(g);
    if (levelFinishedEffect) levelFinishedEffect->Draw(g);
    // The menu, narrower than the word that the time is up, would cut it in two.
    if (!(gameMenu && gameMenu->IsOpen())) timeUpEffect->Draw(g);
}

void BaseBoard::KeepBehindSpeakers(Lark::Widget& widget) {
    if (widgetManager && drawOnTop.parent == widgetManager) widgetManager->PlaceBelow(&widget, &drawOnTop);
}

void BaseBoard::DrawInFront(Lark::Graphics* g) {
    // The speakers of a story stand in front of the board's panels, buttons and effects.
    if (storyDialogs) storyDialogs->DrawSpeakers(g);
}

void BaseBoard::DrawOnTop(Lark::Graphics* g) {
    if (scorePanel) scorePanel->DrawFlyingEffects(g);
    loadingStartEffects.Draw(g);
}

void BaseBoard::SetSceneCovered(bool covered) {
    Nest(sceneCovers, covered);
}

// ---- Input

void BaseBoard::OnKeyDown(int key) {
    if (key == platform::kKeyReturn || key == platform::kKeySpace || key == kKeyRightButton) {
        if (!IsPaused()) OpenMenuByKey();
    } else if (key == kKeyPrint) {
        game.TakeScreenshot();
    } else if (key == platform::kKeyTab && game.cheatMode) {
        RunSceneFinishActions();
        WinLevel();
    }
}

void BaseBoard::OnKeyUp(int key) {
    if (key != platform::kKeyEscape || !game.cheatMode) return;
    if (game.developerMode) {
        game.ReturnToLevelMap();
    } else if (!IsPaused()) {
        OpenMenuByKey();
    }
}

bool BaseBoard::HandleDebugKey(int key) {
    if (key != 'R' || !widgetManager || !widgetManager->keyDown[platform::kKeyControl]) return false;
    game.RestartLevel();
    return true;
}

void BaseBoard::OnMouseMove(int atX, int atY) {
    idleCountdown = kIdleUpdates;
    if (minigameHint) minigameHint->OnMouseMove(atX, atY);
}

void BaseBoard::OnMouseDown(int atX, int atY, int clicks) {
    Widget::OnMouseDown(atX, atY, clicks);
    idleCountdown = kIdleUpdates;
    if (timeUp) {
        if (timeUpEffect->IsDone()) game.GotoLevelMap();
    } else if (minigameHint && Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left) {
        minigameHint->OnClick(atX, atY);
    }
}

// ---- Pauses

void BaseBoard::BeginPause() {
    if (++pauseCount == 1 && levelTimer) levelTimer->Pause();
}

void BaseBoard::EndPause() {
    if (!IsPaused() || --pauseCount > 0) return;
    ShowBubblesHiddenForPause();
    pauseOverlay->BeginFadeOut();
    if (levelTimer) levelTimer->Resume();
}

void BaseBoard::SuppressFocusPause(bool suppress) {
    Nest(focusPauseSuppressions, suppress);
}

void BaseBoard::OnFocusLost() {
    CommonMenuWidget::OnFocusLost();
    if (statsDialog) statsDialog->OnFocusLost();
    // The window's focus and the widgets' can both be lost, and still come back only once.
    if (focusPauseSuppressions == 0 && !std::exchange(pausedForFocus, true)) BeginPause();
}

void BaseBoard::OnFocusGained() {
    CommonMenuWidget::OnFocusGained();
    const bool wasPaused = std::exchange(pausedForFocus, false);
    if (wasPaused) EndPause();
    if (wasPaused && IsLevelCompleted() && IsGameplayActive()) PlayEndDialog();
    if (statsDialog) statsDialog->OnFocusGained();
}

bool BaseBoard::AreDialogsClosed() const {
    const auto isOpen = [](const auto& dialog) { return dialog && dialog->IsOpen(); };
    return !IsPaused() && !isOpen(clueDialog) && !isOpen(statsDialog) && !isOpen(focusRestartDialog);
}

bool BaseBoard::IsPlayAllowed() const {
    return BaseBoard::AreDialogsClosed() && !IsStoryOrTutorialShowing() && !loadingStartEffects.IsRunning();
}

bool BaseBoard::IsGameplayActive() const {
    return !IsPaused() && IsPlayAllowed() && !IsFinishEffectRunning() && !loadingStartEffects.IsRunning();
}

// ---- Heads-up parts and effects

void BaseBoard::SetPanelRequest(unsigned parts, bool on) {
    requestedPanelParts = on ? requestedPanelParts | parts : requestedPanelParts & ~parts;
}

void BaseBoard::LendSkipButton(PanelPart part, Lark::ButtonWidget* button) {
    (part == kDialogSkipButton ? dialogSkipButton : tutorialSkipButton) = button;
}

void BaseBoard::ForgetSkipButton(Lark::ButtonWidget* button) {
    if (onSkipButtonForgotten) onSkipButtonForgotten(button);
    if (dialogSkipButton == button) dialogSkipButton = nullptr;
    if (tutorialSkipButton == button) tutorialSkipButton = nullptr;
}

void BaseBoard::AttachInterfaceScore(ScorePanel* panel) {
    scorePanel = panel;
    if (levelTimer) helpHighlightReference = levelTimer->GetRemaining();
}

void BaseBoard::CreateMinigameHint(std::string_view kind) {
    minigameHint = std::make_unique<MinigameInterfaceHint>(game.look.fonts.Get("numbers").font, *this, kind);
    minigameHint->usesLeft = kMinigameHintUses;
    minigameHint->RefreshCount();
}

void BaseBoard::StartZoomSnapshot(const Lark::Rect& source, const Lark::Rect& destination, float zoomTime,
                                  float holdTime, ZoomHandler* handler) {
    if (zoom) return;
    ImageCanvas still(game.GetWidth(), game.GetHeight());
    DrawBoard(&still.graphics);
    zoom = std::make_unique<ZoomSnapshot>(still.image, source, destination, zoomTime, holdTime, handler);
}

void BaseBoard::UpdateZoom() {
    if (!zoom || !zoom->Update(kTimeStep)) return;
    zoom.reset();
    if (std::exchange(winPending, false)) WinLevel();
}
