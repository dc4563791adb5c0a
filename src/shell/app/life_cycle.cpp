// The application from its construction to its end.

#include <algorithm>
#include <exception>

#include "base/diag/warning.h"
#include "base/pak/pak_interface.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "shell/app_base.h"
#include "shell/crash/crash_reporter.h"
#include "shell/debug/overlays.h"
#include "shell/environment.h"
#include "shell/resources/resource_manager.h"
#include "sound/dsound_manager.h"
#include "sound/music_interface.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

AppBase* AppInstance = nullptr;

namespace {

std::map<std::string, std::u16string> DefaultTexts() {
    return {
        {"DIALOG_BUTTON_OK", u"OK"},
        {"DIALOG_BUTTON_CANCEL", u"CANCEL"},
        {"UPDATE_CHECK_TITLE", u"Update Check"},
        {"UPDATE_CHECK_BODY", u"Checking if there are any updates available for this product ..."},
        {"UP_TO_DATE_TITLE", u"Up to Date"},
        {"UP_TO_DATE_BODY", u"There are no updates available for this product at this time."},
        {"NEW_VERSION_TITLE", u"New Version"},
        {"NEW_VERSION_BODY",
         u"There is an update available for this product.  Would you like to visit the web site to download "
         u"it?"},
    };
}

}  // namespace

AppBase::AppBase()
    : programFolder(GetFileFolder(platform::ProgramPath())),
      environment(Environment::Obtain()),
      desktop(environment->GetDesktop()),
      sharedImages([this](std::string_view path) { return LoadImage(std::string(path), false); },
                   [this] { return std::make_unique<DDImage>(display.get()); }),
      resourceManager(std::make_unique<ResourceManager>(*this)),
      widgetManager(std::make_unique<WidgetManager>(this)),
      constructedTick(platform::Ticks()),
      stringTable(DefaultTexts()) {
    // Boards are built and pictures decoded on helper threads and freed on the main one.
    platform::ShareOneMemoryPool();
    AppInstance = CrashReporter::App = this;
    ImageHost::SetCurrent(this);
    timer.lastPresentTime = constructedTick;
    timer.nextDrawTime = constructedTick;
    isTabletPC = desktop.IsTablet();
    flipAllowed = !isTabletPC;
}

AppBase::~AppBase() {
    AppBase::Shutdown();
    JoinLoadingThread();
    if (!Confirm3DChoice()) OfferToDropFailing3D();

    // Widgets and images report back as they go, so they go while everything they report to is still there.
    while (!dialogs.empty()) AppBase::CloseDialogEx(dialogs.begin()->first, true, true);
    widgetDeletions.DeleteFrom(0, *widgetManager);
    widgetManager.reset();
    resourceManager.reset();
    sharedImages.Clear();
    overlays.reset();
    if (display) display->Cleanup();
    images.GuardWith(nullptr);
    display.reset();
    WriteDemoFile();
    AppInstance = CrashReporter::App = nullptr;
}

void AppBase::Init() {
    mainThreadId = std::this_thread::get_id();
    if (quitting) return;
    if (!desktop.IsAvailable()) {
        desktop.ShowMessage(
            GetString("APP_REQUIRES_DIRECTX", "This application requires a graphical display to run."),
            GetString("YOU_NEED_DIRECTX", "You need a display"), platform::MessageStyle::Error);
        ShutdownAndExit(1);
    }

    PreInit();
    OpenPlayerFolder();
    ReadSettings();
    if (!skipCommandLine) ParseCommandLine();
    if (screenSaverMode) exitIfAlreadyRunning = false;
    if (!OverrideChangeDir(programFolder)) platform::SetWorkingFolder(programFolder);
    GetPakInterface().AddPakFile("main.pak");
    if (!desktop.ClaimInstance(productName, GetAppDataFolder())) OnAlreadyRunning();

    // The game's clock may be a replaced one, and then a run repeats itself.
    randomSeed = platform::Ticks();
    if (std::string error; playingDemo && !ReadDemoHeader(error)) {
        playingDemo = false;
        ExitWithError(error);
    }
    SeedRandom(randomSeed);
    SeedGameRand(randomSeed);

    OpenDisplay();
    OpenSound();
    if (screenSaverMode) {
        screenSaverFilter.Restart(mainWindow->PointerPosition());
        SetCursorKind(CursorKind::None);
    }
    OnInitDone();
    initialised = true;
}

void AppBase::OpenPlayerFolder() {
    const std::string folder = platform::MakePlayerFolder(companyName, productName);
    // Without it the player's files would land in whatever folder the program was started from.
    if (folder.empty()) {
        const std::string wanted = platform::PlayerFolderPath(companyName, productName);
        ExitWithError("The folder for the player's files could not be made: " +
                      (wanted.empty() ? std::string("the user has no folder for data") : wanted));
    }
    SetAppDataFolder(folder);
    demoFilePath = InAppDataFolder(demoFilePath);
}

void AppBase::OnAlreadyRunning() {
    if (!exitIfAlreadyRunning) return;
    const platform::LockHolder holder = desktop.NotifyInstance(productName, GetAppDataFolder());
    // It ended while this copy waited for its window: the player's files are this copy's now.
    if (holder.released && desktop.ClaimInstance(productName, GetAppDataFolder())) return;
    // A copy that shows no window cannot be seen to wake, and this one would seem not to start at all.
    if (!holder.showsWindow) {
        const std::string process =
            holder.processId > 0 ? " (process " + std::to_string(holder.processId) + ")" : "";
        desktop.ShowMessage("Another copy of " + title + process + " is running on the player's files in\n" +
                                GetAppDataFolder() +
                                "\nbut it shows no window. Close it, or end that process, and start again.",
                            title, platform::MessageStyle::Warning);
    }
    ShutdownAndExit(0);
}

void AppBase::LoadWindowIcon() {
    if (iconPath.empty()) return;
    windowIcon = ImageLib::GetImage(iconPath);
    if (!windowIcon) return WarnAboutFile(iconPath, "the window's icon is missing");
    windowClass.icon = {windowIcon->pixels.data(), windowIcon->width, windowIcon->height};
}

void AppBase::OpenDisplay() {
    LoadWindowIcon();
    AdjustWindowClass(windowClass);
    OnBeforeDisplay();
    const Rect playArea(0, 0, width, height);
    widgetManager->SetMouseMapping(playArea, playArea);
    if (windowed && !PlayAreaFitsWindow()) {
        windowed = false;
        windowedUnavailable = true;
    }
    CreateMainWindow();
}

void AppBase::OpenSound() {
    if (!soundManager) soundManager = std::make_unique<DSoundManager>(GetMixer(), GetAppDataFolder());
    SetSfxVolume(sfxVolume);
    musicInterface = CreateMusicInterface();
    SetMusicVolume(musicVolume);
}

void AppBase::Start() {
    if (quitting) return;
    StartRunning();
    MainLoop();
    StopRunning();
}

void AppBase::StartRunning() {
    cursorThread.Start(*display, timer);
    if (startLoadingThread) LaunchLoadingThread();
    mainWindow->Show(true);
    running = true;
    statistics.startTime = lastInputTime = lastTimerTick = lastTimerPost = platform::Ticks();
}

void AppBase::StopRunning() {
    DeleteQueuedWidgets();
    running = false;
    JoinLoadingThread();
    ReportStatistics();
    OnBeforeExit();
    WriteSettings();
}

void AppBase::ReportStatistics() const {
    DebugOutput("Seconds       = %g\r\n", (platform::Ticks() - statistics.startTime) / 1000.0);
    DebugOutput("Sleep Count   = %d\r\n", statistics.sleepCount);
    DebugOutput("Update Count  = %d\r\n", updateCount);
    DebugOutput("Draw Count    = %d\r\n", statistics.drawCount);
    DebugOutput("Draw Time     = %d\r\n", statistics.drawTimeTotal);
    DebugOutput("Screen Blt    = %d\r\n", statistics.presentTimeTotal);
    if (const int busyMs = statistics.drawTimeTotal + statistics.presentTimeTotal; busyMs > 0) {
        DebugOutput("Avg FPS       = %d\r\n", Trunc(statistics.drawCount * 1000.0 / busyMs));
    }
}

bool AppBase::IsOffMainThread() const {
    return mainThreadId != std::thread::id() && mainThreadId != std::this_thread::get_id();
}

void AppBase::Shutdown() {
    if (IsOffMainThread()) {
        shutdownRequested = true;
        return;
    }
    if (quitting.exchange(true)) return;
    OnShutdown();
    if (playingDemo) {
        SetMusicVolume(demoPlayback.savedMusicVolume);
        SetSfxVolume(demoPlayback.savedSfxVolume);
    }
    cursorThread.Stop();
    if (musicInterface) musicInterface->StopAllTracks();
    if (mainWindow) mainWindow->Hide();
    if (settingsRead) WriteSettings();
}

void AppBase::ShutdownAndExit(int status) {
    environment->Exit(status);
    std::terminate();
}

void AppBase::ExitWithError(const std::string& text) {
    ShowFatalError(text);
    ShutdownAndExit(1);
}

void AppBase::LaunchLoadingThread() {
    if (loadingThreadStarted) return;
    loadingThreadStarted = true;
    platform::SetCurrentThreadPriority(platform::ThreadPriority::AboveNormal);
    loadingThread = platform::Thread([this, fork = ForkRandom()] {
        DrawRandomOnThisThread(fork);
        LoadingThreadMain();
    });
}

void AppBase::LoadingThreadMain() {
    LoadingThreadEntry();
    DebugOutput("Resource Loading Time: %d\r\n", static_cast<int>(platform::Ticks() - constructedTick));
    loadingThreadDone = true;
}

void AppBase::FinishLoading() {
    RecordDemoEvent({DemoEventCode::LoadingDone});
    platform::SetCurrentThreadPriority(platform::ThreadPriority::Normal);
    loadingDone = true;
    UpdateScreenSaverPermission();
    OnLoadingThreadDone();
}

void AppBase::JoinLoadingThread() {
    loadingThread.Join();
}

double AppBase::GetLoadingProgress() {
    if (loadingDone) return 1;
    const int total = loadingTotal;
    if (!loadingThreadStarted || total == 0) return 0;
    return std::min(static_cast<double>(loadingDoneCount) / total, 1.0);
}

std::string AppBase::GetString(const std::string& id, const std::string& defaultText) const {
    const auto found = stringTable.find(id);
    return found == stringTable.end() ? defaultText : WideToUtf8(found->second);
}

void AppBase::SetString(const std::string& id, const std::u16string& text) {
    stringTable[id] = text;
}

}  // namespace Lark
