#include "game/base_app.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/paths.h"
#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/imagelib/image_lib.h"
#include "game/cursor_widget.h"
#include "game/level_factory.h"
#include "game/screens/save_failed_notice.h"
#include "game/screens/splash_screen.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "sound/bg_music_switcher.h"
#include "sound/dsound_sound_system.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr const char* kConfigFile = "cfg.xml";
constexpr const char* kLevelListFile = "levels.xml";

void ReplaceFirst(std::string& text, std::string_view pattern, const std::string& replacement) {
    if (const size_t at = text.find(pattern); at != std::string::npos)
        text.replace(at, pattern.size(), replacement);
}

}  // namespace

BaseApp::BaseApp()
    : preloader([this](const std::string& name) { return levelFactory->CreateBoardByName(name); }) {
    width = 800;
    height = 600;
    fullscreenBitDepth = 32;
    waitForVSync = false;
    skipCommandLine = true;
    vsyncUpdates = true;
    autoDetect3D = true;

    const std::string commandLine = GetCommandLine();
    const auto has = [&](const char* name) { return commandLine.find(name) != std::string::npos; };
    developerMode = has(" -developer");
    cheatMode = has(" -vmcheat");
    debugKeysEnabled = cheatMode;
    skipSplash = has(" -nologo");
}

BaseApp::~BaseApp() {
    Shutdown();
    // Screens use the services to the last, so they go before any of those does.
    LeaveScreen();
    DeleteQueuedWidgets();
    statisticsLog.GameEnd();
}

void BaseApp::Init() {
    for (const char* file : {kConfigFile, kLevelListFile}) {
        const std::string path = Lark::ResolvePath(file, programFolder);
        if (!platform::FileExists(path)) ExitForMissingFile(path);
    }
    AppBase::Init();
    GetFont("");
    if (!fonts.Get("")->IsLoaded()) ExitForMissingFile(std::string(FontCache::kDefaultFont) + " (main.pak)");

    LoadTexts();
    levelFactory = CreateLevelFactory(kLevelListFile);
    // A game without its levels has nothing to play.
    if (levelFactory->GetLevels().empty())
        ExitForMissingFile(Lark::ResolvePath(kLevelListFile, programFolder));
    OpenPlayerFiles();
    OpenSoundSystem();
    look.Load(*this);
    cursorWidget = std::make_unique<CursorWidget>(*this);
    widgetManager->AddWidget(cursorWidget.get());
}

void BaseApp::ExitForMissingFile(const std::string& path) {
    ShowFatalError("The game's data is missing or damaged: " + path);
    ShutdownAndExit(1);
}

void BaseApp::LoadTexts() {
    const SimpleXml config(kConfigFile);
    texts = std::make_unique<Texts>(config.GetRoot("Texts").GetString("path"));
    levelTexts = std::make_unique<LevelTexts>(config.GetRoot("Levels").GetString("path"));
    exitAddress = config.GetRoot("Exit").GetString("url");
}

void BaseApp::OpenPlayerFiles() {
    const std::string folder = Lark::GetAppDataFolder();
    profiles.Load(folder);
    statisticsLog.GameStart(folder + "statistics.xml");
    gameLogPath = folder + "game.log";
    platform::ReplaceFile(gameLogPath, "");
}

void BaseApp::OpenSoundSystem() {
    musicSwitcher = std::make_unique<BgMusicSwitcher>(*musicInterface);
    SetMusicVolume(musicVolume);
    soundSystem = std::make_unique<DSoundSoundSystem>(soundManager.get(), &musicSwitcher->SoundSystem());
    if (!soundSystem->IsReady()) soundSystem = std::make_unique<AbstractSoundSystem>();
    RegisterUiSounds();
}

void BaseApp::RegisterUiSounds() {
    RegisterXmlSounds(SimpleXml("interface/sounds.xml").GetRoot("Sounds"), *soundSystem);
}

void BaseApp::OnLoadingThreadDone() {
    if (quitting) return;
    texts->SetText("CREDITS_PAGE_0", title);
    texts->SetText("CREDITS_GAMEVERSION", texts->FindText("CREDITS_GAMEVERSION") + productVersion);
    if (developerMode) {
        GotoLevelMap();
    } else if (skipSplash) {
        GotoMainMenu();
    } else {
        ShowMenu(std::make_unique<SplashScreen>(*this));
    }
}

void BaseApp::RunFrameUpdate() {
    AppBase::RunFrameUpdate();
    musicSwitcher->SoundSystem().Update(kTimeStep);
    soundSystem->Update(kTimeStep);
    if (quitting) return;
    preloader.Update(kTimeStep);
    if (pendingScreenChange) std::exchange(pendingScreenChange, nullptr)();
    AwaitLevel();
    TellOfFailedSave();
}

void BaseApp::NoteFailedSave(const std::string& path) {
    if (std::ranges::find(untoldFailures, path) == untoldFailures.end()) untoldFailures.push_back(path);
}

void BaseApp::TellOfFailedSave() {
    if (std::optional<std::string> path = profiles.TakeUntoldFailure()) NoteFailedSave(*path);
    // A notice that stands tells of what failed in its file meanwhile too.
    if (const auto* notice = dynamic_cast<const SaveFailedNotice*>(overlay.get()))
        std::erase(untoldFailures, notice->GetPath());
    // Over the screen that stays, and not over one that is about to go and would take the notice with it.
    if (untoldFailures.empty() || overlay || !screen || pendingScreenChange || !awaitedLevel.empty()) return;
    OpenOverlay(std::make_unique<SaveFailedNotice>(*this, untoldFailures.front()));
    untoldFailures.erase(untoldFailures.begin());
}

void BaseApp::OnShutdown() {
    // Closing the window leaves a scene as the menu does; before the board that is awaited is dropped, so
    // that a fresh start of the scene that the player has chosen is not undone.
    if (cursorWidget) SaveLevelProgress();
    awaitedLevel.clear();
    preloader.CancelAndWait();
    mapPicturesAhead.Join();
    if (!cursorWidget) return;
    profiles.Save();
    profiles.FinishSaving();
    musicSwitcher->FadeOutIfChanged("");
    widgetManager->RemoveWidget(cursorWidget.get());
    if (!exitAddress.empty()) OpenUrl(exitAddress);
}

thread_local bool BaseApp::preparesPicturesHere = false;

// A font is loaded where it is about to be drawn, such as the default font and the look's as the game starts,
// or ahead of the screen that draws it: its pictures are made ready for drawing as they load, not in the
// frame that first draws them. They are small beside the pictures of a level.
Lark::Font* BaseApp::GetFont(const std::string& path) {
    const bool wasPreparing = std::exchange(preparesPicturesHere, true);
    Lark::Font* font = fonts.Get(path);
    preparesPicturesHere = wasPreparing;
    return font;
}

bool BaseApp::PreparesPicturesOnThisThread() const {
    return (LevelPreloader::IsBuildingOnThisThread() || preparesPicturesHere) && !IsHardwareDrawing();
}

void BaseApp::AwaitImageMakers() {
    preloader.AwaitBuilds();
    mapPicturesAhead.Join();
    if (BaseBoard* board = GetCurrentBoard()) board->AwaitPictureWork();
}

void BaseApp::OnFocusGained() {
    muteCount = autoMuteCount = 0;
    SetMusicVolume(musicVolume);
    SetSfxVolume(sfxVolume);
    mainWindow->SetTitle(title);
}

void BaseApp::OnFocusLost() {
    muteCount = autoMuteCount = 1;
    SetMusicVolume(musicVolume);
    SetSfxVolume(sfxVolume);
    mainWindow->SetTitle(title + " (paused)");
}

bool BaseApp::HandleDebugKey(int key) {
    BaseBoard* board = GetCurrentBoard();
    return (board != nullptr && board->HandleDebugKey(key)) || AppBase::HandleDebugKey(key);
}

bool BaseApp::PreprocessWindowMessage(const platform::Event& event) {
    return (IsInputLocked() && event.IsPointer()) || AppBase::PreprocessWindowMessage(event);
}

void BaseApp::SetMusicVolume(double volume) {
    AppBase::SetMusicVolume(volume);
    if (musicSwitcher)
        musicSwitcher->SoundSystem().SetOverallVolume(muteCount > 0 ? 0 : static_cast<float>(volume));
}

void BaseApp::SetWindowed(bool wantWindowed) {
    if (wantWindowed != windowed) profiles.Save();
    AppBase::SetWindowed(wantWindowed);
}

void BaseApp::ShowScreenModeUnavailable() {
    if (!texts) return AppBase::ShowScreenModeUnavailable();
    std::string text =
        texts->GetText(windowedUnavailable ? "WINDOWED_NOT_AVAILABLE_XY" : "FULLSCREEN_NOT_AVAILABLE_XY");
    ReplaceFirst(text, "%d", std::to_string(width));
    ReplaceFirst(text, "%d", std::to_string(height));
    MessageBox(text, title, platform::MessageStyle::Notice);
}

std::unique_ptr<Lark::MemoryImage> BaseApp::LoadImageFile(const std::string& path, bool commit) {
    return LoadImage(path, commit);
}

std::unique_ptr<Lark::DDImage> BaseApp::LoadImage(const std::string& path, bool commit) {
    auto image = AppBase::LoadImage(path, commit);
    // A picture that is not committed is to be changed before it is drawn.
    if (image && commit) image->PrepareForDrawingIfMadeAhead();
    LevelPreloader::NotePictureDecoded();
    return image;
}

// The screen is read straight into the picture, whose memory is reused from one capture to the next.
bool BaseApp::CaptureScreen(Lark::MemoryImage& picture) {
    Lark::DDImage* source = display ? display->GetScreenImage() : nullptr;
    if (!source || source->width <= 0 || source->height <= 0) return false;
    if (picture.width != source->width || picture.height != source->height) {
        picture.Create(source->width, source->height);
    }
    uint32_t* bits = picture.GetBits();
    if (!bits || !source->ReadPixels({bits, picture.PixelCount()})) return false;
    picture.MarkBitsChanged();
    return true;
}

void BaseApp::TakeScreenshot() {
    const auto capture = std::make_unique<Lark::MemoryImage>();
    if (!CaptureScreen(*capture)) return;
    const std::tm now = platform::LocalTime();
    const std::string folder =
        Lark::FormatString("screen_shots/%d_%.2d_%.2d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    const std::string path =
        Lark::FormatString("./%s/%.2dh%.2dm%.2ds.jpg", folder.c_str(), now.tm_hour, now.tm_min, now.tm_sec);
    Lark::MakeDirectories(folder);
    const uint32_t* bits = capture->GetBits();
    if (ImageLib::WriteJPEGImage(path,
                                 {capture->width, capture->height, {bits, bits + capture->PixelCount()}})) {
        std::printf("Make screenshot to [%s]\n", path.c_str());
    }
}

void BaseApp::QueueWidgetDelete(std::unique_ptr<Lark::Widget> widget) {
    AppBase::QueueWidgetDelete(std::move(widget));
}

void BaseApp::SetCursorKind(Lark::CursorKind kind) {
    if (cursorWidget) cursorWidget->ShowTransferCursor(kind == kTransferCursor);
    if (!IsInputLocked()) AppBase::SetCursorKind(kind == kTransferCursor ? Lark::CursorKind::None : kind);
}

void BaseApp::SetCursorPicture(Lark::Image* picture, std::optional<Lark::Point> start) {
    if (cursorWidget) cursorWidget->SetImage(start, picture);
}

Lark::Point BaseApp::GetCursorPosition() const {
    Lark::Point position = GetPointerPosition();
    widgetManager->MapMousePoint(position.x, position.y);
    return position;
}

void BaseApp::SetCursorPosition(Lark::Point position) {
    const Lark::Rect& shown = display->presentationRect;
    mainWindow->MovePointer(
        {shown.x + position.x * shown.width / width, shown.y + position.y * shown.height / height});
}

void BaseApp::AppLog(const std::string& line) {
    platform::AppendToFile(gameLogPath, line + "\n");
}
