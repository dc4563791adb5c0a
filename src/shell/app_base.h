// The one application object of the process. A game derives from it, fills in the settings in its
// constructor and takes part through the virtual operations; `main` calls `Init`, then `Start`.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "display/ddraw/dd_image.h"
#include "display/ddraw/dd_interface.h"
#include "display/ddraw/display_host.h"
#include "display/imagelib/image_lib.h"
#include "display/shared_image.h"
#include "platform/desktop.h"
#include "platform/thread.h"
#include "shell/cursor_thread.h"
#include "shell/decoded_pictures.h"
#include "shell/demo/demo_playback.h"
#include "shell/demo/demo_stream.h"
#include "shell/frame_timer.h"
#include "shell/idle_watch.h"
#include "shell/image_registry.h"
#include "shell/message_queue.h"
#include "shell/resources/resource_host.h"
#include "shell/screen_saver_filter.h"
#include "shell/settings_file.h"
#include "shell/url_watch.h"
#include "shell/widget_deletions.h"
#include "shell/window_placement.h"
#include "ui/widgets/listeners.h"
#include "ui/widgets/widget_host.h"

namespace platform {
class Mixer;
}

namespace Lark {

class AppBase;
class Dialog;
class DSoundManager;
class Environment;
class MusicInterface;
class Overlays;
class ResourceManager;
enum class DialogButtons;

/// Null while there is no application.
extern AppBase* AppInstance;

struct RunStatistics {
    uint32_t startTime = 0;
    int drawCount = 0;
    int sleepCount = 0;
    int drawTimeTotal = 0;  ///< In milliseconds, as is the next.
    int presentTimeTotal = 0;
};

/// Operations belong to the main thread unless they say otherwise. Narrow texts are UTF-8.
/// Each section below is implemented in the file of its name in `shell/app/`.
class AppBase : public ButtonListener, public WidgetHost, public DisplayHost, public ResourceHost {
public:
    AppBase();
    ~AppBase() override;

    // ---- Life cycle

    virtual void Init();
    /// Runs the application until it shuts down.
    virtual void Start();
    virtual void StartRunning();
    virtual void StopRunning();
    /// Ends the main loop. Any thread may ask; the main thread does it.
    virtual void Shutdown();
    /// Ends the process at once; this object is not destroyed.
    [[noreturn]] void ShutdownAndExit(int status);

    void LaunchLoadingThread();
    void JoinLoadingThread();
    virtual double GetLoadingProgress();

    /// The framework's own messages are looked up here, so that a game can reword them.
    [[nodiscard]] std::string GetString(const std::string& id, const std::string& defaultText) const;
    void SetString(const std::string& id, const std::u16string& text);

    // ---- Main loop

    virtual void MainLoop();
    /// False when the application began to shut down before an update ran.
    virtual bool RunOneUpdate();
    /// One step of the loop; `updated` learns whether it ran an update. False when shutting down.
    virtual bool ProcessStep(bool* updated);
    bool ProcessStep() final { return ProcessStep(nullptr); }
    /// Draws and presents if there is a reason to, and tells whether it did.
    virtual bool Draw();
    /// Called at the end of every draw, whether it presented or not: where a frame-time probe listens.
    std::function<void()> afterDraw;
    /// Presents the frame again, and restores a display that was lost.
    virtual void Redraw(const Rect* rect = nullptr);
    /// Call after holding up the loop, so that the time is not caught up.
    void ResetElapsed();

    // ---- Input

    /// Takes an event from the desktop. Input is only queued here.
    void WindowProc(const platform::Event& event);
    /// Handles the oldest queued event and tells whether more are waiting.
    bool ProcessQueuedMessage();
    void UpdateActiveState();
    void ResetKeyState();
    /// Where the pointer is, in window coordinates, whatever events are still queued. While a demo
    /// plays it is the recorded one.
    [[nodiscard]] Point GetPointerPosition() const;

    // ---- Screen

    virtual void ChangeScreenMode(bool wantWindowed, bool want3D, bool force);
    virtual void SetWindowed(bool wantWindowed);
    virtual void ReapplyScreenMode();
    virtual void ShowScreenModeUnavailable();
    virtual void SetSurfaceOnlyDrawing(bool surfaceOnly);
    void Set3DAcceleration(bool on, bool reinitialise = true);
    [[nodiscard]] bool IsHardwareDrawing() const override;
    virtual void RebuildAllImages();
    virtual void DeleteAllImageDisplayCaches();
    virtual void DeleteAllImageCaches();

    // ---- Acceleration

    /// The video card was tested and did not fail.
    [[nodiscard]] bool Is3DSupported() const;
    [[nodiscard]] bool Is3DRecommended() const;

    // ---- Cursor

    void SetCursorKind(CursorKind kind) override;
    [[nodiscard]] CursorKind GetCursorKind() const { return cursorKind; }
    /// The image is borrowed and its centre is the hot spot; null brings the system's cursor back.
    void SetCursorImage(CursorKind kind, Image* image);
    void EnableCustomCursors(bool enabled);
    void SetOverrideCursor(std::optional<CursorKind> cursor) override;
    virtual void UpdateCursor();
    /// Only a tablet's input panel is told.
    void SetSystemCaret(std::optional<Point> position) override;

    // ---- Dialogs

    /// A dialog's buttons reach `OnButtonPress` and `OnButtonDepress` as its id plus one of these.
    static constexpr int kDialogYesOffset = 2000;
    static constexpr int kDialogNoOffset = 3000;

    virtual std::unique_ptr<Dialog> CreateDialog(int id, bool modal, const std::string& header,
                                                 const std::string& lines, const std::string& footer,
                                                 DialogButtons buttons);
    virtual Dialog* ShowDialog(int id, bool modal, const std::string& header, const std::string& lines,
                               const std::string& footer, DialogButtons buttons);
    /// Closes a dialog that has the id already, and places the new one unless it has a width.
    virtual void AddDialog(int id, std::unique_ptr<Dialog> dialog);
    virtual void AddDialogObject(std::unique_ptr<Dialog> dialog);
    virtual Dialog* GetDialog(int id);
    virtual int GetDialogCount();
    bool CloseDialog(int id) override;
    virtual bool CloseDialogObject(Dialog* dialog);
    /// Without `deleteWidget` the dialog becomes the caller's. False when no dialog has the id.
    virtual bool CloseDialogEx(int id, bool removeWidget, bool deleteWidget);
    void OnDialogButtonPress(int dialogId, int buttonId) override;
    void OnDialogButtonDepress(int dialogId, int buttonId) override;

    /// Deletes the widget once the current pass of the loop is done with it.
    virtual void QueueWidgetDelete(std::unique_ptr<Widget> widget);
    void DeleteQueuedWidgets();
    WidgetManager* GetWidgetManager() override { return widgetManager.get(); }

    // ---- Popups

    virtual void BeginPopup();
    virtual void EndPopup();
    virtual platform::MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                               platform::MessageStyle style);
    virtual platform::MessageAnswer MessageBoxWide(const std::u16string& text, const std::u16string& caption,
                                                   platform::MessageStyle style);
    /// Only shows the text: ending the program is up to the caller. From another thread, the main loop
    /// shows it in its next pass.
    void ShowFatalError(const std::string& text) override;
    virtual void ShowFatalErrorWide(const std::u16string& text);
    virtual bool OpenUrl(const std::string& url, bool quitAfter = false);

    // ---- Images: any thread, once there is a display

    /// Null when the file does not load. `commit` works out the alpha flags at once.
    virtual std::unique_ptr<DDImage> LoadImage(const std::string& path, bool commit = true);
    /// Decodes the picture into the cache of decoded pictures, or makes it the most recent there, so that a
    /// screen made later on the main thread only copies it.
    void DecodeAhead(const std::string& path);
    [[nodiscard]] bool IsPictureDecoded(const std::string& path) const;
    std::unique_ptr<DDImage> CopyImage(Image* source);
    std::unique_ptr<DDImage> CopyImageRect(Image* source, const Rect& rect);
    SharedImageHandle AcquireSharedImage(const std::string& path, const std::string& variant = {},
                                         bool* isNew = nullptr) override;
    void CleanSharedImages() { sharedImages.Clean(); }
    void AddMemoryImage(MemoryImage* image) override;
    void RemoveMemoryImage(MemoryImage* image) override;
    void DetachImageFromDisplay(MemoryImage* image) override;
    [[nodiscard]] const NativeDisplay* GetNativeDisplay() const override;

    // ---- Sound

    virtual void PlaySoundId(int id);
    virtual void PlaySoundIdWithPan(int id, int pan);
    virtual double GetMusicVolume() { return musicVolume; }
    virtual double GetSfxVolume() { return sfxVolume; }
    virtual double GetOverallVolume();
    virtual void SetMusicVolume(double volume);
    virtual void SetSfxVolume(double volume);
    virtual void SetOverallVolume(double volume);
    /// Mutes nest. An automatic one is not the player's wish and is not saved.
    virtual void Mute(bool automatic = false);
    virtual void Unmute(bool automatic = false);
    virtual bool IsMuted() { return muteCount > 0; }
    [[nodiscard]] SoundManager* GetSoundManager() const override;
    /// Null when there is no audio output.
    [[nodiscard]] platform::Mixer* GetMixer() const;

    // ---- Text exchange: the clipboard's are in code page 1252, like typed characters

    void SetClipboardText(const std::string& text);
    std::string GetClipboardText() override;
    /// Adds a line to `logFilePath`, if that is set. Any thread.
    virtual void AppendToLogFile(const std::string& text);

    // ---- Settings: a key is `name` or `section\name`; a read that fails leaves its result alone

    virtual void ReadSettings();
    virtual void WriteSettings();
    bool WriteSettingValue(const std::string& key, const SettingValue& value);
    bool WriteSettingString(const std::string& key, const std::string& text);
    bool WriteSettingInt(const std::string& key, int number);
    bool WriteSettingBool(const std::string& key, bool flag);
    bool WriteSettingData(const std::string& key, std::span<const uint8_t> bytes);
    /// A missing key reads as an empty string.
    SettingValue ReadSettingValue(const std::string& key);
    bool ReadSettingString(const std::string& key, std::string& text);
    bool ReadSettingInt(const std::string& key, int& number);
    bool ReadSettingBool(const std::string& key, bool& flag);
    bool ReadSettingData(const std::string& key, std::vector<uint8_t>& bytes);
    /// The registry is a file apart from the settings.
    void DeleteRegistryValue(const std::string& key);

    // ---- Command line

    /// The program's path and its arguments.
    [[nodiscard]] std::string GetCommandLine() const;
    virtual void ParseCommandLine();
    virtual void ParseCommandLineString(const std::string& arguments);
    /// An unknown switch ends the program.
    virtual void HandleCommandLineParam(const std::string& name, const std::string& value);

    // ---- Demos: what comes from outside passes through these, and a playback finds it again.
    // They do nothing on other threads, whose timing no demo can repeat.

    void RecordOrReplayBuffer(Buffer& buffer);
    void RecordOrReplayString(std::string& text);
    void RecordOrReplayBool(bool& flag);
    void RecordDemoEvent(const DemoEvent& event);
    /// The next event of the playback, if it has that code and was recorded at this update.
    [[nodiscard]] const DemoEvent* PeekDemoEvent(DemoEventCode code) const;
    std::optional<DemoEvent> TakeDemoEvent(DemoEventCode code);

    // ---- Demo controls

    void ShowDemoJumpToTime();
    void ShowDemoMarkerList();
    void ToggleDemoSound();

    // ---- Debugging: files go below the application-data folder

    void ShowVideoStats();
    void TakeScreenshot();
    void DumpImages();

    // ---- Screen saver

    [[nodiscard]] bool IsScreenSaverMode() const { return screenSaverMode; }
    /// Gets the texts of the message boxes, which a screen saver does not show.
    virtual void LogScreenSaverError(const std::string& text);

    // ---- Crashes: called on the thread that crashed, and given up if they crash too or hang

    virtual void OnCrash();
    virtual std::string GetCrashReportInfo();
    /// The path of a file to send with the report in place of the demo.
    virtual std::string GetExtraCrashText() { return {}; }
    virtual void AddCrashReportFields(std::map<std::string, std::string>& /*fields*/) {}
    /// Saves a demo that was being recorded and returns its path, or else "".
    std::string FinishDemoAfterCrash();

    // ---- What a game sets in its constructor

    std::string companyName;
    std::string companyDisplayName;
    std::string productName = "Product";
    std::string productVersion;
    std::string title = "LarkApp";
    /// A picture of the data for the windows' icon; the desktop's own when empty or not found.
    std::string iconPath;
    /// While this is empty, no settings are read.
    std::string registryKey;
    /// `Init` makes it the working folder.
    std::string programFolder;
    std::string logFilePath;

    int width = 640;  ///< The play area.
    int height = 480;
    int fullscreenBitDepth = 16;
    bool useWindowAspect = false;
    bool stretchWindowAspect = false;
    Fraction windowAspect{4, 3};
    int cursorAreaWidth = 0;  ///< The largest cursor image; 0 or less means 96.
    int cursorAreaHeight = 0;

    bool skipCommandLine = false;
    bool exitIfAlreadyRunning = true;
    bool startLoadingThread = true;
    bool debugKeysEnabled = false;
    bool muteOnDeactivate = true;
    bool allowMonitorPowerOff = true;
    /// A frame lasts one refresh of the screen, and widgets get fractional updates.
    bool vsyncUpdates = false;
    /// With `waitForVSync`, a window's frames are spaced by the clock rather than by the screen.
    bool paceWindowedDraws = true;
    bool flipAllowed = true;
    bool autoDetect3D = false;
    bool check3D = false;
    int minVideoMemoryMB = 6;
    int recommendedVideoMemoryMB = 14;
    /// When set, a screen saver ends only if this returns true.
    std::function<bool()> screenSaverPasswordVerifier;

    // ---- What the settings file keeps

    double musicVolume = 0.5;
    double sfxVolume = 0.75;
    int muteCount = 0;
    int autoMuteCount = 0;
    bool windowed = true;
    int preferredX = kCentredWindow;
    int preferredY = kCentredWindow;
    bool customCursorsEnabled = true;
    bool waitForVSync = false;

    // ---- What the command line sets

    bool screenSaverMode = false;
    bool recordingDemo = false;
    bool playingDemo = false;
    std::string demoFilePrefix = "larkapp";
    std::string demoFilePath = demoFilePrefix + ".dmo";

    // ---- The state of the run

    bool initialised = false;
    bool running = false;
    std::atomic<bool> quitting = false;
    bool closeRequested = false;
    std::atomic<bool> crashed = false;
    bool loadingDone = false;
    std::atomic<int> loadingTotal = 0;
    std::atomic<int> loadingDoneCount = 0;
    uint32_t randomSeed = 0;
    int updateCount = 0;
    RunStatistics statistics;
    FrameTimer timer;
    DemoPlayback demoPlayback;

    enum class SingleStep { Off, Requested, Frozen };
    SingleStep singleStepMode = SingleStep::Off;

    bool hasFocus = true;
    bool minimised = false;
    /// Runs ahead of `minimised`, which waits for its turn in the queue.
    bool minimisedNow = false;
    /// Has the focus and is not minimised.
    bool active = true;
    bool mouseInWindow = false;
    bool isTabletPC = false;
    /// The kind of the present window, where `windowed` is the wish.
    bool windowIsWindowed = true;
    bool windowedUnavailable = false;
    bool fullscreenUnavailable = false;
    bool changed3DThisRun = false;
    /// Where the display's picture lies, in play-area coordinates.
    Rect drawArea;

    // ---- What the application owns. Each may use those before it.

    const std::shared_ptr<Environment> environment;
    platform::Desktop& desktop;
    std::unique_ptr<platform::Window> mainWindow;
    ImageRegistry images;
    DecodedPictures decodedPictures;
    std::unique_ptr<DSoundManager> soundManager;
    std::unique_ptr<MusicInterface> musicInterface;
    std::unique_ptr<DDInterface> display;
    std::unique_ptr<Overlays> overlays;
    SharedImageTable sharedImages;
    std::unique_ptr<ResourceManager> resourceManager;
    std::unique_ptr<WidgetManager> widgetManager;

protected:
    // Hooks of the life cycle, in the order in which they come.
    virtual void PreInit() {}
    /// True keeps `Init` from making the folder the working folder.
    virtual bool OverrideChangeDir(const std::string& /*folder*/) { return false; }
    virtual void OnAlreadyRunning();
    virtual void AdjustWindowClass(platform::WindowClass& /*windowClass*/) {}
    virtual void OnBeforeDisplay() {}
    virtual void OnBeforeDisplayInit() {}
    /// Called on the main thread before it visits every image to follow the display: the application's own
    /// threads that make images end their work first, as the visit would change those images under them.
    virtual void AwaitImageMakers() {}
    virtual void OnAfterDisplayInit() {}
    virtual std::unique_ptr<MusicInterface> CreateMusicInterface();
    virtual void OnInitDone() {}
    /// Runs on the loading thread.
    virtual void LoadingThreadEntry() {}
    virtual void OnLoadingThreadDone() {}
    virtual void OnShutdown() {}
    virtual void OnBeforeExit() {}

    /// Updates, draws or sleeps, as the time demands. False when it would have slept and may not.
    virtual bool Process(bool allowSleep);
    /// One update, unless updates are suspended.
    virtual bool DoUpdate();
    virtual void RunFrameUpdate();
    /// Once a frame, with the number of updates that the frame is worth.
    virtual void UpdateFraction(float updates);

    // True swallows the event.
    virtual bool PreprocessWindowMessage(const platform::Event& /*event*/) { return false; }
    virtual bool HandleRawKeyDown(int /*key*/, bool /*ctrl*/, bool /*alt*/) { return false; }
    virtual bool HandleDebugKey(int key);

    virtual void OnCloseRequested() {}
    virtual void OnInstanceNotify();
    virtual bool CanRestoreWindow() { return !windowDisabled; }
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnModalDialogAdded() {}
    virtual void OnModalDialogRemoving() {}
    virtual void OnOpenUrlDone(const std::string& url);
    virtual void OnOpenUrlFailed(const std::string& url);

    virtual void CreateMainWindow();
    /// Starts the display on a new main window, in another mode if need be.
    virtual void InitDisplay();
    DDInterface::Result InitDisplayDevice();
    [[nodiscard]] DisplaySettings GetDisplaySettings() const override;
    void OnVSyncBroken() override { timer.vsyncBroken = true; }
    [[nodiscard]] bool IsMinimised() const override { return minimised; }
    [[nodiscard]] bool IsPlayingDemo() const override { return playingDemo; }
    VideoCardVerdict LoadVideoCardVerdict() override;
    void StoreVideoCardVerdict(const VideoCardVerdict& verdict) override;
    void RecordOrReplayVerdict(VideoCardVerdict& verdict, bool& fresh, bool& emulated) override;
    void OnAcceleratorError(const std::string& text) override;

private:
    /// The steps of one pass of the loop.
    enum class ProcessState { Messages, Decide, Fractions, Finished };

    [[noreturn]] void ExitWithError(const std::string& text);
    [[nodiscard]] bool IsOffMainThread() const;
    void ShowDeferredErrors();
    /// Leaves an absolute path as it is.
    static std::string InAppDataFolder(const std::string& path);
    void OpenPlayerFolder();
    void LoadWindowIcon();
    void OpenDisplay();
    void OpenSound();
    void LoadingThreadMain();
    void FinishLoading();
    void ReportStatistics() const;
    /// The one of the application's folder, read once.
    SettingsFile& GetSettingsFile();
    [[nodiscard]] std::string RegistryPath(const std::string& key) const;
    [[nodiscard]] std::string ReadRegistryText(const std::string& key) const;
    void WriteRegistryText(const std::string& key, const std::string& text) const;
    bool Confirm3DChoice();
    void OfferToDropFailing3D();
    bool AskToKeep3D(const std::string& question);

    [[nodiscard]] FramePlan PlanFrame() const;
    void RunSingleStep();
    void Rest();
    bool IsUpdateDue(const FramePlan& plan);
    void RunFirstUpdate(uint32_t now);
    void RunRestOfFrame(const FramePlan& plan);
    [[nodiscard]] bool IsLoading() const { return loadingThreadStarted && !loadingDone; }
    bool DrawFrame();
    void PresentFrame(uint32_t drawStart);
    void RecoverDisplay();

    void PumpEvents();
    void QueueMessage(const platform::Event& event);
    void HandleMessage(const platform::Event& event);
    void HandlePointer(const platform::Event& event);
    void HandleKeyDown(const platform::Event& event);
    static bool IsCloseKey(const platform::Event& event);
    void RecordInput(const DemoEvent& event);
    void SetMouseInWindow(bool inside);
    void HandleSize(platform::WindowState state);
    void HandleActivation();
    void HandleTimer();
    void SetMinimised(bool isMinimised);
    void ReleasePress();

    [[nodiscard]] bool PlayAreaFitsWindow() const;
    void CreateDisplay();
    void AdoptNewWindow();
    void AdoptScreenImage();
    void UpdateScreenSaverPermission();
    [[nodiscard]] std::string DisplayFailureText(DDInterface::Result result) const;
    [[nodiscard]] std::string ColorDepthText() const;
    [[nodiscard]] Image* CursorImageToShow() const;
    void TrackPointer();

    bool ReadDemoHeader(std::string& error);
    void WriteDemoFile();
    void RecordOrReplayDisplayMode();
    /// Plays one event, if one is due, and tells whether it did.
    bool ReplayDemoInput();
    bool ReplayLoadingDone();
    void Replay(const DemoEvent& event);
    void HandlePlaybackKey(char32_t character);
    bool CatchUpWithDemo();

    void ToggleProfiler();
    void Toggle3D();
    void PrepareOverlays();
    /// True swallows the event.
    bool FilterScreenSaverInput(const platform::Event& event);

    void ApplyVolumes();
    void PlaySound(int id, std::optional<int> pan);

    std::thread::id mainThreadId;
    uint32_t constructedTick;
    std::map<std::string, std::u16string> stringTable;
    bool settingsRead = false;
    std::optional<SettingsFile> settingsFile;
    std::atomic<bool> shutdownRequested = false;
    std::atomic<bool> firstLogWrite = true;

    platform::Thread loadingThread;
    bool loadingThreadStarted = false;
    std::atomic<bool> loadingThreadDone = false;

    ProcessState processState = ProcessState::Messages;
    int stepDepth = 0;  ///< A modal dialog runs the loop from inside the loop.
    bool updatedSinceDraw = true;
    bool lastDrawSkipped = false;
    bool drawing = false;
    /// The picture or the cursor image has changed since the last present.
    bool presentWanted = false;
    bool presentFailed = false;
    uint32_t lastRecoverTime = 0;
    IdleWatch idleWatch;

    MessageQueue messageQueue;
    bool ctrlDown = false;
    bool altDown = false;
    bool windowDisabled = false;
    bool popupActive = false;
    uint32_t lastTimerPost = 0;
    uint32_t lastTimerTick = 0;
    uint32_t lastInputTime = 0;
    UrlWatch urlWatch;
    std::mutex deferredErrorsMutex;
    std::vector<std::string> deferredErrors;

    platform::WindowClass windowClass;
    /// The pixels of `windowClass.icon`.
    std::unique_ptr<ImageLib::Image> windowIcon;
    bool surfaceOnlyDrawing = false;
    CursorKind cursorKind = CursorKind::Arrow;
    std::optional<CursorKind> overrideCursor;
    std::array<Image*, kCursorKindCount> customCursorImages{};

    CursorThread cursorThread;

    DemoStream demoStream;
    ScreenSaverFilter screenSaverFilter;
    bool screenSaverLogStarted = false;

    std::map<int, std::unique_ptr<Dialog>> dialogs;
    WidgetDeletions widgetDeletions;
};

}  // namespace Lark
