// The way from one screen to the next.

#include <utility>

#include "base/paths.h"
#include "boards/base_board.h"
#include "game/base_app.h"
#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "game/screens/options_dialog.h"
#include "platform/files.h"
#include "sound/bg_music_switcher.h"
#include "sound/dsound_manager.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// Seconds of play before the next level is built, so that the opening of this one runs undisturbed.
constexpr float kPreloadDelay = 20;

}  // namespace

void BaseApp::GotoLevel(const std::string& name) {
    if (name == kLevelMap) return GotoLevelMap();
    targetLevel = name;
    pendingScreenChange = [this, name] { StartLevel(name); };
}

void BaseApp::GotoLevelMap() {
    pendingScreenChange = [this] { ShowMenu(std::make_unique<LevelMap>(*this)); };
}

void BaseApp::GotoMainMenu() {
    pendingScreenChange = [this] { ShowMenu(std::make_unique<QvMainMenu>(*this)); };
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

void BaseApp::FinishLevel() {
    MarkCurrentLevelCompleted();
    const std::string successor = levelFactory->GetSuccessor(currentLevel);
    GotoLevel(developerMode || successor.empty() ? kLevelMap : successor);
}

void BaseApp::StartLevel(const std::string& name) {
    const std::string music = levelFactory->GetMusic(name);
    musicSwitcher->FadeOutIfChanged(music);
    std::unique_ptr<BaseBoard> board = preloader.Take(name);
    LeaveScreen();
    DeleteQueuedWidgets();
    currentLevel = name;
    if (!board) board = levelFactory->CreateBoardByName(name);
    if (!board) return ShowMenu(std::make_unique<LevelMap>(*this));

    musicSwitcher->PlayTrack(music);
    board->replay = FindLevel(name)->replay;
    statisticsLog.LevelStart(name, board->replay);
    SetCurrentBoard(std::move(board));
    LoadLevelProgress();
    PreloadSuccessor();
}

void BaseApp::PreloadSuccessor() {
    const std::string successor = levelFactory->GetSuccessor(currentLevel);
    preloader.Schedule(FindLevel(successor) ? successor : "", kPreloadDelay);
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
    if (path.empty()) return;
    Lark::MakeDirectories(Lark::GetFileFolder(path));
    GetCurrentBoard()->SaveProgress(path);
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
    profiles.Save();
    WriteSettings();
    // A board that is built already has gone by the old options.
    PreloadSuccessor();
}

void BaseApp::OnJournalClosed() {
    journalOpen = false;
    if (BaseBoard* board = GetCurrentBoard()) board->OnJournalClosed();
}
