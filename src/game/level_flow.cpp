// The way from one screen to the next.

#include <utility>

#include "base/paths.h"
#include "base/text.h"
#include "boards/base_board.h"
#include "boards/dialogs/game_menu_board.h"
#include "boards/dialogs/stats_dialog.h"
#include "game/base_app.h"
#include "game/level_factory.h"
#include "game/screens/journal.h"
#include "game/screens/level_map.h"
#include "game/screens/loading_screen.h"
#include "game/screens/main_menu.h"
#include "game/screens/options_dialog.h"
#include "platform/files.h"
#include "services/time_step.h"
#include "sound/bg_music_switcher.h"
#include "sound/dsound_manager.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// Seconds of play before the next level is built, so that the opening of this one runs undisturbed.
constexpr float kPreloadDelay = 20;
/// Seconds of the main menu before the level that its Play goes on with is built, so that the menu opens
/// undisturbed.
constexpr float kMenuPreloadDelay = 0.5f;
/// A screen that waits for a board works it harder than play does, and the loading screen hardest.
constexpr platform::ThreadPriority kBuildBehindJournal = platform::ThreadPriority::BelowNormal;
constexpr platform::ThreadPriority kBuildInFront = platform::ThreadPriority::Normal;

/// Seconds for which a screen that stands in front of a build stays, so that it never only flashes.
float ShortestShowing(BaseApp::LevelWay way) {
    switch (way) {
        case BaseApp::LevelWay::Directly: return 0;
        case BaseApp::LevelWay::ThroughJournal: return 1.5f;  // time to take in the newest entry
        case BaseApp::LevelWay::ThroughLoadingScreen: return 0.3f;
    }
    return 0;
}

}  // namespace

void BaseApp::GotoLevel(const std::string& name) {
    if (name == kLevelMap) return GotoLevelMap();
    targetLevel = name;
    pendingScreenChange = [this, name] { SetOutFor(name); };
}

void BaseApp::GotoLevelFromMap(const std::string& name) {
    GotoLevel(name);
    returnLevel = kLevelMap;
}

BaseApp::LevelWay BaseApp::ChooseWayTo(const std::string& name) const {
    if (name == currentLevel || dynamic_cast<QvMainMenu*>(screen.get())) return LevelWay::Directly;
    if (GetCurrentBoard() && name == levelFactory->GetSuccessor(currentLevel))
        return LevelWay::ThroughJournal;
    return LevelWay::ThroughLoadingScreen;
}

void BaseApp::SetOutFor(const std::string& name) {
    awaitedWay = ChooseWayTo(name);
    awaitedLevel = name;
    awaitedSeconds = 0;
    BuildAwaitedLevel();
    switch (awaitedWay) {
        case LevelWay::Directly: break;
        case LevelWay::ThroughJournal: OpenJournal(); break;
        case LevelWay::ThroughLoadingScreen: ShowMenu(std::make_unique<LoadingScreen>(*this, name)); break;
    }
}

void BaseApp::BuildAwaitedLevel() {
    // A board that is planned or built already is as good as a new one.
    if (preloader.GetLevelName() != awaitedLevel) preloader.Schedule(awaitedLevel, 0);
    preloader.Hurry();
    preloader.SetPriority(awaitedWay == LevelWay::ThroughJournal ? kBuildBehindJournal : kBuildInFront);
}

void BaseApp::AwaitLevel() {
    if (awaitedLevel.empty()) return;
    awaitedSeconds += kTimeStep;
    const bool ready = preloader.IsDone();
    if (awaitedWay == LevelWay::ThroughJournal && !journalOpen) {
        // The player has closed the journal before the board was there.
        if (!ready) {
            awaitedWay = LevelWay::ThroughLoadingScreen;
            preloader.SetPriority(kBuildInFront);
            ShowMenu(std::make_unique<LoadingScreen>(*this, awaitedLevel));
            awaitedSeconds = 0;
            return;
        }
    } else if (!ready || awaitedSeconds < ShortestShowing(awaitedWay)) {
        return;
    }
    const std::string name = std::exchange(awaitedLevel, {});
    StartLevel(name, preloader.Take(name));
}

void BaseApp::DropAwaitedLevel() {
    if (std::exchange(awaitedLevel, {}).empty()) return;
    preloader.Cancel();
}

void BaseApp::GotoLevelMap() {
    pendingScreenChange = [this] {
        DropAwaitedLevel();
        ShowMenu(std::make_unique<LevelMap>(*this));
    };
}

void BaseApp::GotoMainMenu() {
    returnLevel.clear();
    pendingScreenChange = [this] {
        DropAwaitedLevel();
        ShowMenu(std::make_unique<QvMainMenu>(*this));
        PreloadSuccessor();
        DecodeMapPicturesAhead();
    };
}

void BaseApp::MarkCurrentLevelCompleted() {
    if (!FindLevel(currentLevel)) return;
    DiscardLevelProgress();
    profiles.current.SetLevelCompleted(currentLevel);
    profiles.Save();
}

void BaseApp::RestartLevel() {
    DiscardLevelProgress();
    GotoLevel(currentLevel);
}

bool BaseApp::IsRestartPending() const {
    return !currentLevel.empty() && targetLevel == currentLevel &&
           (pendingScreenChange || awaitedLevel == currentLevel);
}

void BaseApp::FinishLevel() {
    // The board that is being replaced plays on meanwhile, and may come to its end.
    if (IsRestartPending()) return;
    MarkCurrentLevelCompleted();
    if (!returnLevel.empty()) return GotoLevel(std::exchange(returnLevel, {}));
    const std::string successor = levelFactory->GetSuccessor(currentLevel);
    GotoLevel(developerMode || successor.empty() ? kLevelMap : successor);
}

void BaseApp::StartLevel(const std::string& name, std::unique_ptr<BaseBoard> board) {
    if (!board) {
        AppLog(
            Lark::FormatString(R"(The level "%s" could not be built; back to the level map.)", name.c_str()));
        return ShowMenu(std::make_unique<LevelMap>(*this));
    }
    const std::string music = levelFactory->GetMusic(name);
    musicSwitcher->FadeOutIfChanged(music);
    LeaveScreen();
    DeleteQueuedWidgets();
    currentLevel = name;

    musicSwitcher->PlayTrack(music);
    board->replay = FindLevel(name)->replay;
    statisticsLog.LevelStart(name, board->replay);
    SetCurrentBoard(std::move(board));
    LoadLevelProgress();
    PreloadSuccessor();
    DecodeMapPicturesAhead();
}

void BaseApp::PreloadSuccessor() {
    // The main menu's Play goes on with the story, so that level is built behind the menu.
    if (dynamic_cast<QvMainMenu*>(screen.get())) {
        const LevelRecord* next = levelFactory->FindNextToPlay(profiles.current);
        preloader.SetPriority(LevelPreloader::kBehindPlay);
        return preloader.Schedule(next ? next->name : "", kMenuPreloadDelay);
    }
    const std::string successor = levelFactory->GetSuccessor(currentLevel);
    preloader.Schedule(FindLevel(successor) ? successor : "", kPreloadDelay);
}

void BaseApp::DecodeMapPicturesAhead() {
    // The list is read once, and is only read while a pass runs.
    if (mapPicturesAhead.IsRunning()) return;
    if (mapPictures.empty()) {
        mapPictures = LevelMap::ListPictures(*levelFactory);
        mapFonts = LevelMap::ListFonts();
    }
    mapPicturesAhead = platform::Thread(
        [this, level = currentLevel] {
            // Fonts are kept once loaded. The map, which may open first, comes first.
            for (const std::string& path : mapFonts) GetFont(path);
            for (const std::string& path : mapPictures) DecodeAhead(path);
            for (const std::string& path : QvJournal::ListFonts()) GetFont(path);
            for (const std::string& path : QvJournal::ListPictures(level)) DecodeAhead(path);
            for (const std::string& path :
                 BoardDialog::ListPictures(GameMenuBoard::kDescription, GameMenuBoard::kButtons))
                DecodeAhead(path);
            for (const std::string& path : BoardDialog::ListPictures(ConfirmDialog::kProgressFile, {}))
                DecodeAhead(path);
            for (const std::string& path : BoardDialog::ListPictures(StatsDialog::kFile, {}))
                DecodeAhead(path);
            // The game menu leads to the main menu.
            for (const std::string& path : QvMainMenu::ListPictures()) DecodeAhead(path);
        },
        LevelPreloader::kBehindPlay);
}

void BaseApp::ShowMenu(std::unique_ptr<MenuScreen> menu) {
    musicSwitcher->FadeOutIfChanged(menu->GetMusic());
    LeaveScreen();
    currentLevel.clear();
    musicSwitcher->PlayTrack(menu->GetMusic());
    SetCurrentBoard(std::move(menu));
}

void BaseApp::LeaveScreen() {
    if (!screen) return;
    focusUnderOverlay = nullptr;
    CloseOverlay();
    widgetManager->RemoveWidget(screen.get());
    QueueWidgetDelete(std::move(screen));
    soundManager->ReleaseLoopingChannels();
    profiles.Save();
}

void BaseApp::SetCurrentBoard(std::unique_ptr<Lark::Widget> newScreen) {
    SetCursorPicture(nullptr);
    SetCursorKind(Lark::CursorKind::Arrow);
    screen = std::move(newScreen);
    screen->ResizeTo(GetScreenRect());
    widgetManager->AddWidget(screen.get());
    widgetManager->SetFocus(screen.get());
    ResetElapsed();
}

BaseBoard* BaseApp::GetCurrentBoard() const {
    return dynamic_cast<BaseBoard*>(screen.get());
}

const LevelRecord* BaseApp::FindLevel(std::string_view name) const {
    return levelFactory->FindLevel(name);
}

std::string BaseApp::GetLevelBeingBuilt() const {
    return LevelFactory::GetLevelBeingBuilt();
}

std::string BaseApp::GetProgressPath(std::string_view name) const {
    const LevelRecord* level = FindLevel(name);
    if (!level || level->configPath.empty() || level->configPath.find("..") != std::string::npos) return {};
    return profiles.GetPlayerFolder() + level->configPath;
}

std::string BaseApp::GetProgressPath() const {
    const BaseBoard* board = GetCurrentBoard();
    return board && board->KeepsProgress() ? GetProgressPath(currentLevel) : std::string();
}

void BaseApp::SaveLevelProgress() {
    const std::string path = GetProgressPath();
    // The board that is being replaced by a fresh start holds what the player chose to forget.
    if (path.empty() || IsRestartPending()) return;
    Lark::MakeDirectories(Lark::GetFileFolder(path));
    if (!GetCurrentBoard()->SaveProgress(path)) NoteFailedSave(path);
}

void BaseApp::LoadLevelProgress() {
    if (const std::string path = GetProgressPath(); !path.empty()) GetCurrentBoard()->LoadProgress(path);
}

void BaseApp::DiscardLevelProgress() const {
    if (const std::string path = GetProgressPath(); !path.empty()) platform::RemoveFile(path);
}

void BaseApp::OpenOverlay(std::unique_ptr<MenuScreen> newOverlay) {
    CloseOverlay();
    overlay = std::move(newOverlay);
    overlay->ResizeTo(GetScreenRect());
    focusUnderOverlay = widgetManager->focusWidget;
    widgetManager->AddWidget(overlay.get());
    widgetManager->SetFocus(overlay.get());
}

void BaseApp::CloseOverlay() {
    if (!overlay) return;
    Detach(*overlay);
    QueueWidgetDelete(std::move(overlay));
    if (journalOpen) OnJournalClosed();
    // What had the focus may have gone meanwhile.
    if (Lark::Widget* widget = std::exchange(focusUnderOverlay, nullptr)) {
        widgetManager->SetFocus(widgetManager->HasWidget(widget) ? widget : screen.get());
    }
}

void BaseApp::ShowOptions() {
    OpenOverlay(std::make_unique<OptionsDialog>(*this));
}

void BaseApp::SaveOptions() {
    // The player asked for it: the profile is on the disk when this returns, and before the settings.
    profiles.Save();
    profiles.FinishSaving();
    WriteSettings();
    // A board that is built already has gone by the old options.
    if (awaitedLevel.empty()) return PreloadSuccessor();
    preloader.Cancel();
    BuildAwaitedLevel();
}

void BaseApp::OnJournalClosed() {
    journalOpen = false;
    if (BaseBoard* board = GetCurrentBoard()) board->OnJournalClosed();
}
