// The base of every level. It frames the game itself with the story dialogs, the tutorial and help, the
// pauses, the in-level dialogs, and the two ways in which a level ends: won, or out of time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_clock.h"
#include "boards/board_handlers.h"
#include "boards/common_menu_widget.h"
#include "boards/draw_on_top_helper.h"
#include "boards/effects/cursor_pull.h"
#include "boards/effects/loading_start_effects.h"
#include "ispy/scene_board.h"
#include "services/statistics.h"
#include "story/dialog_sequence.h"
#include "story/story_board.h"

class BoardDialog;
class ButtonsBar;
class GeneralHint;
class LevelFinishedEffectBase;
class LevelTimer;
class MinigameInterfaceHint;
class PauseWidget;
class ScorePanel;
class TimeUpEffect;
class TutorialSequence;
class ZoomSnapshot;

/// A board may be built on any thread, and has no effect on the game until it is added to the widget manager.
class BaseBoard : public CommonMenuWidget,
                  public StoryBoard,
                  public ispy::SceneBoard,
                  public InterfaceTimerHandler,
                  public TempDialogHandler,
                  public LevelButtonsHandler,
                  public CharDialogTutorialFinishedHandler,
                  public MinigameInterfaceHintHandler,
                  public LevelFinishedEffectHandler,
                  public TimeUpEffectHandler,
                  public ClueDialogCloseHandler,
                  public FocusRestartDialogCloseHandler,
                  public LoadingStartEffects::Handler,
                  public DrawOnTopButBelowDialogsHelper::RedirectTo,
                  public GeneralHintListener,
                  public DialogSequence::DialogButtonsHandler {
public:
    /// The first file may hold `Characters`, `Dialog`, `Clue` and `GoalText`, the second `Tutorial` and
    /// `Help`. Either path may be empty.
    BaseBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath);
    /// A board that was shown writes its line of the statistics.
    ~BaseBoard() override;

    /// Null when the current screen is not a board.
    static BaseBoard* Current();
    /// Whether there is one, and its gameplay is active.
    static bool IsCurrentInPlay() { return Current() && Current()->IsGameplayActive(); }

    // ---- Widget

    void Update() override;
    void Draw(Lark::Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    /// Takes its dialogs, overlays and input locks with it.
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

    // ---- What each kind of board fills in

    /// "minigame", "ispy" or "focus". With the game's name it makes the keys of the help topics.
    [[nodiscard]] virtual std::string GetBoardKind() const { return "minigame"; }
    [[nodiscard]] virtual std::string GetGameName() const { return {}; }
    /// Called once, when the start dialog is over.
    virtual void StartGameplay() {}
    virtual void DrawBoard(Lark::Graphics* /*g*/) {}
    virtual void DrawInterface(Lark::Graphics* /*g*/) {}
    virtual void DrawUnderCursor(Lark::Graphics* /*g*/) {}
    void DrawOnTop(Lark::Graphics* g) override;
    void DrawInFront(Lark::Graphics* g) final;
    /// For a widget of the board's own that lies over the board: it stays behind the speakers of a story, who
    /// stand in front of all that the board shows, and behind their bubbles.
    void KeepBehindSpeakers(Lark::Widget& widget);
    /// Ctrl+R restarts the level. True when the key was used.
    virtual bool HandleDebugKey(int key);
    virtual void OnWrongClick(bool /*suppressed*/) {}
    virtual void OnJournalClosed() {}
    /// Lets the board's own threads finish their work on pictures: the display is about to change every
    /// picture there is.
    virtual void AwaitPictureWork() {}
    /// False when a file that the board cannot do without did not load: such a level cannot be played.
    [[nodiscard]] virtual bool IsLoaded() const { return true; }
    /// Whether the player's folder keeps what was made of the level, for the next time.
    [[nodiscard]] virtual bool KeepsProgress() const { return false; }
    /// False when the file was due and could not be written.
    virtual bool SaveProgress(const std::string& /*path*/) { return true; }
    virtual void LoadProgress(const std::string& /*path*/) {}
    /// Reads what the player made of the level before. True when play goes on from there, which skips the
    /// opening story.
    virtual bool RestoreProgress() { return false; }
    bool UseHint() override { return false; }
    void OnGeneralHintClosed() override {}

    // ---- Pauses

    /// Pauses nest. The first stops the level's timer.
    void BeginPause();
    void EndPause();
    [[nodiscard]] bool IsPaused() const { return pauseCount > 0; }
    /// While suppressed, losing the focus does not pause. Calls nest.
    virtual void SuppressFocusPause(bool suppress);
    /// Not paused, and neither the clue, the statistics nor the try-again dialog is open.
    [[nodiscard]] virtual bool AreDialogsClosed() const;
    /// Nor is a story dialog, the tutorial or help showing.
    [[nodiscard]] virtual bool IsPlayAllowed() const;
    /// Nor is the win being celebrated.
    [[nodiscard]] bool IsGameplayActive() const;
    [[nodiscard]] bool TakesMoves() const override { return IsGameplayActive() && !IsLevelCompleted(); }

    // ---- The end of the level

    /// Records the level as completed and starts the win effect; during a zoom, once that has ended. Does
    /// nothing a second time, or after the time is up.
    void WinLevel();
    [[nodiscard]] virtual bool IsLevelCompleted() const { return completed; }
    /// Null on a board that has none.
    [[nodiscard]] const MinigameInterfaceHint* GetMinigameHint() const { return minigameHint.get(); }
    [[nodiscard]] bool IsTimeUp() const { return timeUp; }
    [[nodiscard]] bool IsFinishEffectRunning() const;
    [[nodiscard]] virtual bool CanFinishLevel() const { return true; }
    virtual void RunSceneFinishActions() {}
    virtual void OnBeforeWin() {}
    virtual void OnLevelWon();
    virtual void CreateLevelFinishedEffect();
    /// The win effect or the time-up effect has ended.
    virtual void OnFinishEffectDone() {}
    /// A level that goes on in a next part skips the win effect.
    void WinOrContinueToNextPart();
    virtual void ContinueToLevelEnd() { PlayEndDialog(); }
    /// Hands the level back to the game: once, and never after the time is up.
    virtual void FinishLevel();

    void OnTimeUp() override;
    void OnLevelFinishedEffectDone() override { OnFinishEffectDone(); }
    void OnTimeUpEffectDone() override { OnFinishEffectDone(); }
    void OnLoadingEffectsDone() override { game.FinishLevel(); }

    // ---- Story dialogs

    void LoadCharacterDialogs(const SimpleXml& document);
    /// Dropped while play is not allowed. When there is nothing to play, the handler hears of the end at
    /// once.
    virtual void PlayDialog(int index, ToolTipSequenceHandler& handler, DialogMode mode);
    void PlayStoryDialog(const std::string& name, DialogMode mode);
    void PlayStoryDialog(const std::string& name) override { PlayStoryDialog(name, DialogMode::OverBlur); }
    [[nodiscard]] bool HasStartDialog() const { return FindStartDialog() >= 0; }
    [[nodiscard]] bool HasEndDialog() const;
    virtual void PlayStartDialog();
    /// Waits until play is allowed.
    virtual void PlayEndDialog();
    [[nodiscard]] bool IsStoryDialogRunning() const;
    [[nodiscard]] bool IsStoryOrTutorialShowing() const;
    /// While covered, the board's own content is not drawn. Calls nest.
    void SetSceneCovered(bool covered) override;

    void OnCharDialogFinished() override;
    void OnStartDialogFinished() override { StartGameplayOnce(); }
    void OnEndDialogFinished() override { FinishLevel(); }
    void OnSequenceFrame(int /*index*/, int /*group*/, int /*frame*/) override {}
    void OnDialogNext() override {}
    void OnDialogYes() override {}
    void OnDialogNo() override {}

    // ---- Tutorial and help

    struct HelpKey {
        std::string key;      ///< Under which the player's profile notes that the topic was seen.
        bool always = false;  ///< The topic plays even so.
    };

    void LoadTutorial(const SimpleXml& document);
    void LoadHelp(const SimpleXml& document);
    /// While play is not allowed, the level's tutorial is tried again two seconds of play later.
    void StartTutorial(int index, ToolTipSequenceHandler& handler);
    virtual void OnTutorialStarted() {}
    void ShowTutorialSpot(const std::string& /*event*/) override {}
    void OnTutorialFinished() override {}
    void BlockTutorials() override { tutorialsBlocked = true; }

    /// The names of the help topics that the board can show.
    [[nodiscard]] std::vector<std::string> GetHelpTopics() const;
    [[nodiscard]] HelpKey MakeHelpKey(const std::string& topic) const;
    [[nodiscard]] bool HasTutorial(const std::string& topic, bool onlyUnseen) const;
    void RecordTutorialSeen(const std::string& topic);
    void ShowTutorial(const std::string& topic, bool forced) override;
    void ClearHelpTopic() override;
    void Help() override;
    void OnHelpFinished() override;

    /// The help button glows when the player has made no progress for a while.
    void StartHelpHighlight();
    void StopHelpHighlight();
    /// The player has made progress.
    void ResetHelpHighlight();
    [[nodiscard]] bool IsHelpHighlightRunning() const;

    // ---- Menus and dialogs

    void OpenGameMenu();
    void OpenMenu() override { OpenGameMenu(); }
    void OpenMenuByKey() override;
    void CloseMenu() override { EndPause(); }
    void ConfirmProgress() override;
    void OnConfirmAccepted() override;
    void OnConfirmRejected() override { CloseMenu(); }
    void OnTempDialogDone() override { game.ReturnToLevelMap(); }

    void Shop() override;
    [[nodiscard]] virtual int GetShopValue(int /*index*/) const { return 0; }
    virtual void SetShopValue(int /*index*/, int /*value*/) {}

    void CreateStatsDialog();
    void ShowStatsDialog();
    [[nodiscard]] virtual int GetStatValue(int /*index*/) const { return 0; }
    virtual void OnStatsDialogClosed();

    /// A level without a clue goes straight on to `AfterClueDialogClosed`.
    virtual void ShowClue();
    void OnClueDialogClosed() override;
    virtual void AfterClueDialogClosed() {}

    void ShowFocusRestartDialog();
    void OnFocusRestartDialogClosed() override;
    virtual void AfterFocusRestartDialogClosed() { FinishLevel(); }

    // ---- The bottom panel, on the boards that have one

    /// Asks the panel to slide a set of `PanelPart`s in or out.
    void SetPanelRequest(unsigned parts, bool on) override;
    [[nodiscard]] bool IsPanelShown(unsigned parts) const { return (shownPanelParts & parts) != 0; }
    void LendSkipButton(PanelPart part, Lark::ButtonWidget* button) override;
    void ForgetSkipButton(Lark::ButtonWidget* button) override;
    virtual void ShowContinueButton(bool /*on*/) {}
    void ShowSkipButton(bool /*on*/, float /*seconds*/) override {}

    unsigned requestedPanelParts = 0;
    unsigned shownPanelParts = 0;  ///< Written by the panel.
    // Borrowed from the sequence that last asked for one; null before that.
    Lark::ButtonWidget* dialogSkipButton = nullptr;
    Lark::ButtonWidget* tutorialSkipButton = nullptr;
    std::function<void(Lark::ButtonWidget*)> onSkipButtonForgotten;  ///< Set by the panel.

    // ---- Heads-up parts and effects

    void AttachInterfaceScore(ScorePanel* panel);
    /// A "hint" or shuffle button with three uses.
    void CreateMinigameHint(std::string_view kind);
    [[nodiscard]] GeneralHint& GetGeneralHint() const { return *generalHint; }
    void StartZoomSnapshot(const Lark::Rect& source, const Lark::Rect& destination, float zoomTime,
                           float holdTime, ZoomHandler* handler) override;
    [[nodiscard]] bool IsZooming() const { return zoom != nullptr; }

    BoardClock boardClock;
    CursorPull cursorPull;
    LevelStatistics statistics;
    /// The level was entered to see its story again: the end dialog follows the first dialog played by name.
    bool replay = false;

protected:
    static constexpr int kIdleUpdates = 6000;

    // The derived board owns these three; each may stay null.
    LevelTimer* levelTimer = nullptr;
    ScorePanel* scorePanel = nullptr;
    ButtonsBar* buttonsBar = nullptr;

    // Each of these four is null on a board that has none.
    std::unique_ptr<DialogSequence> storyDialogs;
    std::unique_ptr<TutorialSequence> tutorial;
    std::unique_ptr<TutorialSequence> help;
    std::unique_ptr<MinigameInterfaceHint> minigameHint;

    std::unique_ptr<LevelFinishedEffectBase> levelFinishedEffect;
    LoadingStartEffects loadingStartEffects{*this};

    FinishedRedirector charDialogRedirector{
        [this] { OnCharDialogFinished(); },
        [this](int index, int group, int frame) { OnSequenceFrame(index, group, frame); }};
    FinishedRedirector startDialogRedirector{[this] { OnStartDialogFinished(); }};
    FinishedRedirector endDialogRedirector{[this] { OnEndDialogFinished(); }};
    FinishedRedirector tutorialRedirector{[this] { OnTutorialFinished(); }};
    FinishedRedirector helpRedirector{[this] { OnHelpFinished(); }};

    /// Seconds of play until the tutorial starts; empty when it is not to start.
    std::optional<float> tutorialDelay = 0.0f;
    int idleCountdown = 0;  ///< In updates; the mouse winds it up again.
    bool gameplayStarted = false;
    bool skipLevelFinishedEffect = false;

private:
    struct GoalText {
        Lark::Rect rect;
        FontStyle style;
        std::string text;
    };

    void LoadConfiguration(const SimpleXml& document);
    [[nodiscard]] bool IsSceneBoard() const { return GetBoardKind() == "ispy"; }

    void WatchTimer();
    void CountDownToTutorial();
    void UpdateSeerPhrase();
    void UpdateZoom();

    [[nodiscard]] int FindStartDialog() const;
    [[nodiscard]] int FindEndDialog() const;
    void StartGameplayOnce();
    void WithdrawSequences();
    [[nodiscard]] bool AreTipsOff() const;
    [[nodiscard]] FourStateButton* GetHelpButton() const;

    void Replace(std::unique_ptr<BoardDialog>& slot, std::unique_ptr<BoardDialog> dialog);
    void OpenOverPauseOverlay(BoardDialog& dialog);
    /// What is said or tipped on the board waits, out of sight, behind a menu laid over the board, and comes
    /// back with the play.
    void HideBubblesForPause();
    void ShowBubblesHiddenForPause();
    void WithdrawDialogs();

    std::unique_ptr<PauseWidget> pauseOverlay;
    std::vector<Lark::Widget*> hiddenForPause;
    DrawOnTopButBelowDialogsHelper drawOnTop{*this};
    std::unique_ptr<GeneralHint> generalHint;
    std::unique_ptr<TimeUpEffect> timeUpEffect;
    /// The level-finished effect is made at the win, on the thread that draws: the board holds the pixels of
    /// its banner from its build on, so that the effect finds the picture decoded.
    ImageHandle finishBanner;
    std::unique_ptr<ZoomSnapshot> zoom;
    ParticlesAutoStopWrapper helpButtonParticles;
    std::optional<GoalText> goalText;

    std::unique_ptr<BoardDialog> gameMenu;
    std::unique_ptr<BoardDialog> confirmDialog;
    std::unique_ptr<BoardDialog> shopDialog;
    std::unique_ptr<BoardDialog> statsDialog;
    std::unique_ptr<BoardDialog> clueDialog;
    std::unique_ptr<BoardDialog> focusRestartDialog;

    std::optional<std::string> shownAsLevel;  ///< Empty until the board is shown.
    int pauseCount = 0;
    int focusPauseSuppressions = 0;
    int sceneCovers = 0;
    float helpHighlightReference = 0;  ///< The time that remained at the player's last progress.
    float seerCountdown;
    bool tutorialsBlocked = false;
    bool pausedForFocus = false;
    bool winPending = false;
    bool completed = false;
    bool timeUp = false;
    bool endDialogRequested = false;
    bool endDialogPlaying = false;
    bool levelFinished = false;
};
