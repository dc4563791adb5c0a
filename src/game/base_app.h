// The game's application: it owns what outlives a level, and leads from one screen to the next.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/font_cache.h"
#include "game/game_profiles.h"
#include "game/level_preloader.h"
#include "services/game_services.h"
#include "services/statistics.h"
#include "shell/app_base.h"

class BaseBoard;
class BgMusicSwitcher;
class CursorWidget;
class LevelFactory;
class MenuScreen;

/// Start-up and services are in base_app.cpp, the way between screens in level_flow.cpp.
class BaseApp : public Lark::AppBase, public GameServices {
public:
    /// The name under which a level can lead to the map.
    static constexpr const char* kLevelMap = "LEVEL MAP";
    /// What stands in front while the next level's board is built.
    enum class LevelWay { Directly, ThroughJournal, ThroughLoadingScreen };

    BaseApp();
    ~BaseApp() override;

    void Init() override;
    void SetMusicVolume(double volume) override;
    void SetWindowed(bool wantWindowed) override;
    void ShowScreenModeUnavailable() override;

    // ---- Screens. A change of screen happens at the end of the update, and the last one asked for wins.

    /// The board is built on the preloader's thread, behind the screen that is showing (from the main menu
    /// and for a level played again), behind the journal (for the level that follows the one just won) or
    /// behind the loading screen.
    void GotoLevel(const std::string& name);
    /// As `GotoLevel`, and the level, once won, leads back to the map rather than on into the story.
    void GotoLevelFromMap(const std::string& name);
    void GotoLevelMap() override;
    void ReturnToLevelMap() override { GotoLevelMap(); }
    void GotoDivinationRoom() override { GotoLevelMap(); }
    void GotoMainMenu() override;
    void RestartLevel() override;
    void FinishLevel() override;
    void MarkCurrentLevelCompleted() override;
    void SaveLevelProgress() override;
    [[nodiscard]] std::string GetProgressPath(std::string_view level) const override;
    void ShowOptions() override;
    /// Stores the profile and then the settings, both written when it returns.
    void SaveOptions();

    [[nodiscard]] Lark::Widget* GetCurrentScreen() const override { return screen.get(); }
    /// Null while the screen is a menu.
    [[nodiscard]] BaseBoard* GetCurrentBoard() const;
    /// The journal or the options; null while neither is open.
    [[nodiscard]] MenuScreen* GetOverlay() const { return overlay.get(); }
    void CloseOverlay();

    [[nodiscard]] const LevelFactory& GetLevelFactory() const { return *levelFactory; }
    [[nodiscard]] const LevelPreloader& GetPreloader() const { return preloader; }
    [[nodiscard]] const LevelRecord* FindLevel(std::string_view name) const override;
    [[nodiscard]] std::string GetCurrentLevelName() const override { return currentLevel; }
    [[nodiscard]] std::string GetTargetLevelName() const override { return targetLevel; }
    [[nodiscard]] std::string GetLevelBeingBuilt() const override;
    /// The level whose board is being built for it to start next; empty for none.
    [[nodiscard]] const std::string& GetAwaitedLevel() const { return awaitedLevel; }

    // ---- The other services

    [[nodiscard]] int GetWidth() const override { return width; }
    [[nodiscard]] int GetHeight() const override { return height; }
    [[nodiscard]] bool IsWindowed() const override { return windowed; }
    [[nodiscard]] bool IsHardwareDrawing() const override { return AppBase::IsHardwareDrawing(); }
    /// A board's build; the card builds its textures itself, on the thread that draws.
    [[nodiscard]] bool PreparesPicturesOnThisThread() const override;
    bool CaptureScreen(Lark::MemoryImage& picture) override;
    /// Also counts the pictures of a board that is being built, and gives them what their first draw would
    /// build, while they are still the build's own.
    std::unique_ptr<Lark::DDImage> LoadImage(const std::string& path, bool commit) override;
    void TakeScreenshot() override;
    Lark::WidgetManager* GetWidgetManager() override { return widgetManager.get(); }
    void QueueWidgetDelete(std::unique_ptr<Lark::Widget> widget) override;

    void SetCursorKind(Lark::CursorKind kind) override;
    void SetCursorPicture(Lark::Image* picture, std::optional<Lark::Point> start = {}) override;
    [[nodiscard]] Lark::Point GetCursorPosition() const override;
    void SetCursorPosition(Lark::Point position) override;

    Lark::SharedImageHandle GetSharedImage(const std::string& path) override {
        return AcquireSharedImage(path);
    }
    Lark::Font* GetFont(const std::string& path) override;
    [[nodiscard]] const Texts& GetTexts() const override { return *texts; }
    [[nodiscard]] const LevelTexts& GetLevelTexts() const override { return *levelTexts; }
    AbstractSoundSystem& GetSoundSystem() override { return *soundSystem; }
    using GameServices::PlaySound;

    PlayerProfile& GetProfile() override { return profiles.current; }
    /// Waits for the profile's file to be written, where a save is under way.
    void FinishSavingProfile() { profiles.FinishSaving(); }
    Statistics& GetStatistics() override { return statisticsLog; }
    void OnJournalClosed() override;
    [[nodiscard]] bool IsJournalOpen() const override { return journalOpen; }
    void AppendToLogFile(const std::string& text) override { AppBase::AppendToLogFile(text); }
    void AppLog(const std::string& line) override;

protected:
    [[nodiscard]] virtual std::unique_ptr<LevelFactory> CreateLevelFactory(const std::string& path) = 0;
    /// Lays a screen over the present one, which loses the focus and so pauses.
    void OpenOverlay(std::unique_ptr<MenuScreen> newOverlay);

    void OnLoadingThreadDone() override;
    void RunFrameUpdate() override;
    /// Every failed save is told, each file once for as long as a notice of it stands or waits.
    void NoteFailedSave(const std::string& path);
    void TellOfFailedSave();
    void OnShutdown() override;
    void AwaitImageMakers() override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    bool HandleDebugKey(int key) override;
    bool PreprocessWindowMessage(const platform::Event& event) override;
    std::unique_ptr<Lark::MemoryImage> LoadImageFile(const std::string& path, bool commit) override;

    bool journalOpen = false;

private:
    [[noreturn]] void ExitForMissingFile(const std::string& path);
    void LoadTexts();
    void OpenPlayerFiles();
    void OpenSoundSystem();
    void RegisterUiSounds();

    [[nodiscard]] LevelWay ChooseWayTo(const std::string& name) const;
    void SetOutFor(const std::string& name);
    void BuildAwaitedLevel();
    /// Starts the awaited level once its board is there and what stands in front has been seen.
    void AwaitLevel();
    void DropAwaitedLevel();
    /// The current level is to start again, and what follows is no longer for its board to say.
    [[nodiscard]] bool IsRestartPending() const;
    void StartLevel(const std::string& name, std::unique_ptr<BaseBoard> board);
    void ShowMenu(std::unique_ptr<MenuScreen> menu);
    void LeaveScreen();
    void SetCurrentBoard(std::unique_ptr<Lark::Widget> newScreen);
    void PreloadSuccessor();
    /// The map opens on the main thread whenever a level or the main menu is left for it, and the loading
    /// screen that it leads to shows the same pictures; the journal opens there too, between two levels at
    /// the entry of the level just won, and so do the menu, the questions and the tally within a level: their
    /// pictures are kept in the cache of decoded pictures, and their fonts loaded, by a pass in the
    /// background when the main menu opens and at each level start.
    void DecodeMapPicturesAhead();
    void LoadLevelProgress();
    /// A level that is completed or started again keeps nothing of before.
    void DiscardLevelProgress() const;
    /// That of the current level; empty when its board keeps no progress.
    [[nodiscard]] std::string GetProgressPath() const;

    bool skipSplash = false;
    std::string exitAddress;
    std::string gameLogPath;

    // Each may use those before it.
    FontCache fonts{*this};
    std::unique_ptr<Texts> texts;
    std::unique_ptr<LevelTexts> levelTexts;
    GameProfiles profiles;
    Statistics statisticsLog;
    std::unique_ptr<BgMusicSwitcher> musicSwitcher;
    std::unique_ptr<AbstractSoundSystem> soundSystem;
    std::unique_ptr<LevelFactory> levelFactory;
    std::unique_ptr<CursorWidget> cursorWidget;
    LevelPreloader preloader;
    std::vector<std::string> mapPictures;
    std::vector<std::string> mapFonts;
    platform::Thread mapPicturesAhead;
    /// Set while a font loads on this thread, so that its pictures are made ready for drawing there.
    static thread_local bool preparesPicturesHere;

    std::string currentLevel;
    std::string targetLevel;
    std::string awaitedLevel;
    /// Where a won level leads instead of to its successor; empty for the story's own way.
    std::string returnLevel;
    LevelWay awaitedWay = LevelWay::Directly;
    float awaitedSeconds = 0;
    std::unique_ptr<Lark::Widget> screen;
    std::unique_ptr<MenuScreen> overlay;
    Lark::Widget* focusUnderOverlay = nullptr;
    std::function<void()> pendingScreenChange;
    /// The files that could not be written, until the player is told.
    std::vector<std::string> untoldFailures;
};
