// The main window and the display on it. Every change of mode makes a new window.

#include "display/d3d/d3d_tester.h"
#include "shell/app_base.h"
#include "shell/debug/overlays.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

using Result = DDInterface::Result;

void AppBase::CreateMainWindow() {
    widgetManager->screenImage = nullptr;
    if (display) display->Cleanup();
    mainWindow.reset();

    windowIsWindowed = windowed || playingDemo;
    mainWindow = desktop.OpenWindow({
        .title = title,
        .width = width,
        .height = height,
        .fullScreen = !windowIsWindowed,
        .position =
            PlaceWindow(width, height, {preferredX, preferredY}, desktop.WindowMargins(), desktop.WorkArea()),
        .windowClass = windowClass,
    });
    if (!mainWindow) ExitWithError(DisplayFailureText(Result::CreateFail));
    InitDisplay();
}

bool AppBase::PlayAreaFitsWindow() const {
    return FitsInWindow(width, height, desktop.WindowMargins(), desktop.WorkArea());
}

void AppBase::CreateDisplay() {
    display = std::make_unique<DDInterface>(*this);
    overlays = std::make_unique<Overlays>(*display);
    images.GuardWith(&display->critSect);
    if (bool stored3D = false; ReadSettingBool("Is3D", stored3D)) {
        if (autoDetect3D || stored3D) check3D = true;
        autoDetect3D = false;
        display->is3D = stored3D;
    }
}

void AppBase::InitDisplay() {
    if (!display) CreateDisplay();
    const Result result = InitDisplayDevice();
    if (display->d3dTester && display->d3dTester->freshResult) DeleteRegistryValue("Is3D");

    // A change of mode comes through here again, with its own window.
    if (windowed && result == Result::InvalidColorDepth) {
        if (fullscreenUnavailable) ExitWithError(ColorDepthText());
        windowedUnavailable = true;
        return SetWindowed(false);
    }
    if (!windowed && (result == Result::ExclusiveFail || result == Result::DisplayChangeFail)) {
        if (windowedUnavailable) ExitWithError(DisplayFailureText(result));
        fullscreenUnavailable = true;
        return SetWindowed(true);
    }

    if (result != Result::Ok) {
        if (!IsHardwareDrawing()) ExitWithError(DisplayFailureText(result));
        Set3DAcceleration(false);
    }
    AdoptNewWindow();
}

void AppBase::AdoptNewWindow() {
    if (!playingDemo) hasFocus = mainWindow->IsActive();
    RecordInput({DemoEventCode::Activation, hasFocus});
    if (const auto recorded = TakeDemoEvent(DemoEventCode::Activation)) hasFocus = recorded->first != 0;
    minimisedNow = false;
    SetMinimised(false);
    UpdateActiveState();
    RebuildAllImages();
    AdoptScreenImage();
    UpdateScreenSaverPermission();
}

void AppBase::AdoptScreenImage() {
    widgetManager->screenImage = display->GetScreenImage();
    widgetManager->InvalidateTree();
}

void AppBase::UpdateScreenSaverPermission() {
    desktop.AllowScreenSaver(loadingDone && windowIsWindowed && allowMonitorPowerOff);
}

Result AppBase::InitDisplayDevice() {
    OnBeforeDisplayInit();
    DeleteAllImageDisplayCaches();
    widgetManager->screenImage = nullptr;
    const Result result = display->Init(*mainWindow, windowIsWindowed);
    RecordOrReplayDisplayMode();
    if (result != Result::Ok) return result;

    drawArea = {(width - display->width) / 2, (height - display->height) / 2, display->width,
                display->height};
    widgetManager->SetMouseMapping(display->presentationRect, drawArea);
    OnAfterDisplayInit();
    return result;
}

DisplaySettings AppBase::GetDisplaySettings() const {
    return {
        .width = width,
        .height = height,
        .fullscreenBitDepth = fullscreenBitDepth,
        .aspectCorrection = useWindowAspect,
        .drawAreaFollowsDisplay = stretchWindowAspect,
        .windowAspect = windowAspect,
        .cursorAreaWidth = cursorAreaWidth,
        .cursorAreaHeight = cursorAreaHeight,
        .pageFlipping = flipAllowed && !popupActive,
        .waitForVerticalBlank = waitForVSync && !paceWindowedDraws,
        .check3D = check3D,
        .autoDetect3D = autoDetect3D,
        .minVideoMemoryMB = minVideoMemoryMB,
        .recommendedVideoMemoryMB = recommendedVideoMemoryMB,
    };
}

std::string AppBase::DisplayFailureText(Result result) const {
    return GetString("FAILED_INIT_DIRECTDRAW", "Failed to initialize DirectDraw: ") +
           DDInterface::ResultToString(result) + " " + (display ? display->errorString : "");
}

std::string AppBase::ColorDepthText() const {
    return GetString("PLEASE_SET_COLOR_DEPTH", "Please set your desktop color depth to 32 bit.");
}

void AppBase::RecoverDisplay() {
    if (windowed && !PlayAreaFitsWindow()) {
        if (fullscreenUnavailable) {
            ShowFatalError(ColorDepthText());
            return Shutdown();
        }
        windowedUnavailable = true;
        return SetWindowed(false);
    }

    const Result result = InitDisplayDevice();
    if (result == Result::Ok) {
        RebuildAllImages();
        AdoptScreenImage();
    } else if (result == Result::Fail3D) {
        Set3DAcceleration(false);
    } else if (result == Result::InvalidColorDepth && windowed && hasFocus) {
        SetWindowed(false);
        windowedUnavailable = true;
    }
}

void AppBase::ChangeScreenMode(bool wantWindowed, bool want3D, bool force) {
    if (windowedUnavailable) wantWindowed = false;
    if (wantWindowed == windowed && !force) return Set3DAcceleration(want3D);

    Set3DAcceleration(want3D, false);
    windowed = wantWindowed;
    CreateMainWindow();
    // Taking the focus would hide the browser that is about to appear.
    mainWindow->Show(!urlWatch.pending);
}

void AppBase::SetWindowed(bool wantWindowed) {
    ChangeScreenMode(wantWindowed, IsHardwareDrawing(), false);
}

void AppBase::ReapplyScreenMode() {
    ChangeScreenMode(windowed, IsHardwareDrawing(), true);
}

void AppBase::ShowScreenModeUnavailable() {
    constexpr int kDialogId = 4321;
    const auto tell = [this](const std::string& header, const std::string& lines) {
        ShowDialog(kDialogId, true, header, lines, "OK", DialogButtons::Footer)->WaitForResult();
    };
    if (windowed && fullscreenUnavailable) {
        tell("No FullScreen Mode", "FullScreen mode not available on this system.");
    } else if (!windowed && windowedUnavailable) {
        tell("No Windowed Mode", "Windowed mode not available on this desktop resolution.");
    }
}

void AppBase::SetSurfaceOnlyDrawing(bool surfaceOnly) {
    if (surfaceOnly == surfaceOnlyDrawing) return;
    surfaceOnlyDrawing = surfaceOnly;
    display->SetSurfaceOnlyDrawing(surfaceOnly);
    AdoptScreenImage();
}

void AppBase::Set3DAcceleration(bool on, bool reinitialise) {
    if (on == IsHardwareDrawing()) return;
    changed3DThisRun = true;
    display->is3D = on;
    if (!reinitialise) return;

    if (const Result result = InitDisplayDevice(); result != Result::Ok) {
        if (!on) ExitWithError(DisplayFailureText(result));
        return Set3DAcceleration(false);
    }
    RebuildAllImages();
    AdoptScreenImage();
}

bool AppBase::IsHardwareDrawing() const {
    return display && display->is3D;
}

void AppBase::RebuildAllImages() {
    AwaitImageMakers();
    images.ForEach(&MemoryImage::Reinitialize);
}

void AppBase::DeleteAllImageDisplayCaches() {
    AwaitImageMakers();
    images.ForEach(&MemoryImage::DeleteDisplayCaches);
}

void AppBase::DeleteAllImageCaches() {
    AwaitImageMakers();
    images.ForEach(&MemoryImage::DeleteAllCaches);
}

}  // namespace Lark
