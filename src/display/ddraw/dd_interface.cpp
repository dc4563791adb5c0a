#include "display/ddraw/dd_interface.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "display/d3d/d3d_interface.h"
#include "display/d3d/d3d_tester.h"
#include "display/ddraw/dd_image.h"
#include "display/ddraw/error_names.h"
#include "display/ddraw/software_cursor.h"
#include "display/ddraw/surface_format.h"
#include "display/graphics.h"
#include "platform/window.h"

namespace Lark {
namespace {

/// Runs `show` without the lock that `held` holds, when there is one.
template <class Show>
bool WhileLetGo(std::unique_lock<CriticalSection>* held, const Show& show) {
    if (!held) return show();
    held->unlock();
    const bool shown = show();
    held->lock();
    return shown;
}

using platform::PixelFormat;
using platform::SurfaceMemory;
using platform::VideoResult;

constexpr int kLowestRefreshRate = 60;
constexpr int kHighestRefreshRate = 100;
constexpr int kDefaultCursorArea = 96;

std::optional<PixelFormat> FormatOfDepth(int colorDepth) {
    switch (colorDepth) {
        case 32: return PixelFormat::Xrgb8888;
        case 16: return PixelFormat::Rgb565;
        case 15: return PixelFormat::Rgb555;
        default: return std::nullopt;
    }
}

int DepthOfFormat(PixelFormat format) {
    return format == PixelFormat::Rgb555 ? 15 : platform::LayoutOf(format).bitsPerPixel;
}

}  // namespace

bool AspectIsWider(const Fraction& a, const Fraction& b) {
    return b.numerator * a.denominator / b.denominator < a.numerator ||
           b.numerator < a.numerator * b.denominator / a.denominator;
}

std::string DDInterface::ResultToString(Result result) {
    switch (result) {
        case Result::Ok: return "RESULT_OK";
        case Result::Fail: return "RESULT_FAIL";
        case Result::CreateFail: return "RESULT_DD_CREATE_FAIL";
        case Result::SurfaceFail: return "RESULT_SURFACE_FAIL";
        case Result::ExclusiveFail: return "RESULT_EXCLUSIVE_FAIL";
        case Result::DisplayChangeFail: return "RESULT_DISPCHANGE_FAIL";
        case Result::InvalidColorDepth: return "RESULT_INVALID_COLORDEPTH";
        default: return "RESULT_UNKNOWN";
    }
}

// Images may be converted before the first `Init`, so there is a layout from the start.
DDInterface::DDInterface(DisplayHost& host)
    : NativeDisplay(Rgb888()), host(host), d3dInterface(std::make_unique<D3DInterface>(*this)) {}

DDInterface::~DDInterface() {
    Cleanup();
}

DDInterface::Result DDInterface::Init(platform::Window& newWindow, bool windowed) {
    const std::scoped_lock lock(critSect);
    Cleanup();
    window = &newWindow;
    isWindowed = windowed;

    const DisplaySettings settings = host.GetDisplaySettings();
    RunD3DTest(settings);
    MeasureArea(settings);
    if (windowed) {
        WidenWindow(settings);
    } else if (const Result result = EnterFullScreen(); result != Result::Ok) {
        return result;
    }
    if (const Result result = CreateFrameSurfaces(settings); result != Result::Ok) return result;
    presentsDrawnFrame = width == displayWidth && height == displayHeight;
    ReadRefreshRate();
    if (const Result result = CreateCursor(settings); result != Result::Ok) return result;
    SetSurfaceOnlyDrawing(surfaceOnlyDrawing);
    if (is3D && !d3dInterface->InitFromDisplay(window->OpenAccelerator())) {
        errorString = "3D init error: " + d3dInterface->errorText;
        return Result::Fail3D;
    }
    isInitialized = true;
    return Result::Ok;
}

void DDInterface::RunD3DTest(const DisplaySettings& settings) {
    if (d3dTester || !(settings.check3D || settings.autoDetect3D)) return;
    d3dTester = std::make_unique<D3DTester>(host);
    d3dTester->SetVideoMemoryLimits(settings.minVideoMemoryMB, settings.recommendedVideoMemoryMB);
    d3dTester->Run(*window);

    if (settings.autoDetect3D && d3dTester->IsRecommended()) is3D = true;
    if (!d3dTester->IsSupported() || (d3dTester->freshResult && !d3dTester->verdict.warning.empty()))
        is3D = false;
    if (d3dTester->freshResult) host.OnVideoCardTested();
}

void DDInterface::MeasureArea(const DisplaySettings& settings) {
    const platform::ScreenInfo screen = window->Screen();
    desktopWidth = screen.width;
    desktopHeight = screen.height;
    desktopAspect = Fraction(desktopWidth, desktopHeight);
    displayWidth = width = settings.width;
    displayHeight = height = settings.height;
    displayAspect = aspect = Fraction(width, height);
    presentationRect = Rect(0, 0, width, height);
    isLetterboxed = false;
}

void DDInterface::WidenWindow(const DisplaySettings& settings) {
    if (!settings.aspectCorrection || !AspectIsWider(settings.windowAspect, aspect)) return;
    isLetterboxed = true;
    displayAspect = settings.windowAspect;
    displayWidth = height * displayAspect.numerator / displayAspect.denominator;
    window->ResizeAroundCentre(displayWidth, displayHeight);
    if (settings.drawAreaFollowsDisplay) {
        width = displayWidth;
        aspect = displayAspect;
    }
    presentationRect = Rect((displayWidth - width) / 2, 0, width, height);
}

DDInterface::Result DDInterface::EnterFullScreen() {
    switch (window->EnterFullScreen()) {
        case platform::FullScreenResult::ExclusiveRefused:
            CheckDDError("SetCooperativeLevel FullScreen", VideoResult::NoExclusiveMode);
            return Result::ExclusiveFail;
        case platform::FullScreenResult::ModeRefused:
            CheckDDError("SetDisplayMode FullScreen", VideoResult::UnsupportedMode);
            return Result::DisplayChangeFail;
        case platform::FullScreenResult::Ok: break;
    }
    return Result::Ok;
}

DDInterface::Result DDInterface::CreateFrameSurfaces(const DisplaySettings& settings) {
    std::optional<PixelFormat> usable = FormatOfDepth(window->Screen().colorDepth);
    if (!usable && !isWindowed) usable = FormatOfDepth(settings.fullscreenBitDepth);
    if (!usable) return Result::InvalidColorDepth;
    format = *usable;
    const platform::PixelLayout layout = platform::LayoutOf(format);
    SetPixelLayout(layout.bitsPerPixel, layout.redMask, layout.greenMask, layout.blueMask);

    const std::string call = isWindowed ? "CreateSurface Windowed " : "CreateSurface FullScreen ";
    const platform::Surface::Description primary{displayWidth, displayHeight, format, SurfaceMemory::Video};
    if (CheckDDError(call + "Primary", platform::Surface::Create(primary, primarySurface)) ||
        CheckDDError(call + "DrawSurface",
                     CreateSurface(width, height, SurfaceMemory::System, drawSurface))) {
        return Result::SurfaceFail;
    }
    return Result::Ok;
}

void DDInterface::ReadRefreshRate() {
    const int reported = window->Screen().refreshRate;
    refreshRate = std::clamp(reported, kLowestRefreshRate, kHighestRefreshRate);
    millisecondsPerFrame = 1000 / refreshRate;
    if (refreshRate != reported) host.OnVSyncBroken();
}

DDInterface::Result DDInterface::CreateCursor(const DisplaySettings& settings) {
    const auto side = [](int wanted) { return wanted > 0 ? wanted : kDefaultCursorArea; };
    const auto createArea = [&](std::shared_ptr<platform::Surface>& area) {
        return CreateSurface(side(settings.cursorAreaWidth), side(settings.cursorAreaHeight),
                             SurfaceMemory::System, area);
    };
    if (CheckDDError("CreateSurface OldCursorArea", createArea(cursorBackground)) ||
        CheckDDError("CreateSurface NewCursorArea", createArea(cursorScratch))) {
        return Result::SurfaceFail;
    }
    cursor = std::make_unique<SoftwareCursor>(*this, primarySurface, cursorBackground, cursorScratch);
    return Result::Ok;
}

void DDInterface::SetSurfaceOnlyDrawing(bool surfaceOnly) {
    const std::scoped_lock lock(critSect);
    surfaceOnlyDrawing = surfaceOnly;
    if (!drawSurface) return;
    if (surfaceOnly && !backSurface) {
        surfaceOnlyDrawing = !Failed(CreateSurface(width, height, SurfaceMemory::Video, backSurface));
    }
    const std::shared_ptr<platform::Surface>& frame = surfaceOnlyDrawing ? backSurface : drawSurface;
    // The cursor is drawn on the frame only while that is being shown.
    if (presentsDrawnFrame && cursorBackground)
        cursor = std::make_unique<SoftwareCursor>(*this, frame, cursorBackground, cursorScratch);
    screenImage = refs::make_counted<DDImage>(this);
    screenImage->SetSurface(frame);
    screenImage->SetVideoMemory(surfaceOnlyDrawing);
    screenImage->surfaceOnly = surfaceOnlyDrawing;
    screenImage->SetAlphaMode(false, false);
}

void DDInterface::Cleanup() {
    const std::scoped_lock lock(critSect);
    isInitialized = false;
    d3dInterface->Cleanup();
    cursor = nullptr;
    cursorBackground = cursorScratch = nullptr;
    screenImage.Release();
    drawSurface = backSurface = primarySurface = nullptr;
    window = nullptr;
}

VideoResult DDInterface::CreateSurface(int surfaceWidth, int surfaceHeight, SurfaceMemory memory,
                                       std::shared_ptr<platform::Surface>& surface) {
    const std::scoped_lock lock(critSect);
    if (!primarySurface) return VideoResult::NotInitialized;
    return platform::Surface::Create({surfaceWidth, surfaceHeight, format, memory}, surface);
}

bool DDInterface::CheckDDError(std::string_view callName, VideoResult result) {
    if (!Failed(result)) return false;
    errorString = std::string(callName) + ": " + GetDirectXErrorName(result);
    return true;
}

void DDInterface::AddDDImage(DDImage* image) {
    const std::scoped_lock lock(critSect);
    ddImages.insert(image);
}

void DDInterface::RemoveDDImage(DDImage* image) {
    const std::scoped_lock lock(critSect);
    ddImages.erase(image);
}

void DDInterface::ReleaseTextures(MemoryImage* image) {
    d3dInterface->RemoveMemoryImage(image);
}

bool DDInterface::Redraw(const Rect* rect) {
    const DisplaySettings settings = host.GetDisplaySettings();
    std::unique_lock lock(critSect);
    if (!isInitialized) return false;

    const bool waitForRefresh = isWindowed ? settings.waitForVerticalBlank : settings.pageFlipping;
    if (is3D && !surfaceOnlyDrawing) return Present3D(waitForRefresh, &lock);

    isPresenting = true;
    VideoResult result = VideoResult::Ok;
    if (presentsDrawnFrame) {
        result = PresentDrawnFrame(waitForRefresh, &lock);
    } else {
        result = ComposeFrame(rect);
        if (!Failed(result)) result = PresentPrimary(waitForRefresh, &lock);
    }
    isPresenting = false;

    const char* call = isWindowed              ? "Redraw Windowed"
                       : settings.pageFlipping ? "Redraw FullScreen Flip"
                                               : "Redraw FullScreen Blt";
    return !CheckDDError(call, result);
}

VideoResult DDInterface::ComposeFrame(const Rect* rect) {
    const Rect whole(0, 0, width, height);
    const Rect from = rect && !isLetterboxed ? rect->Intersection(whole) : whole;
    const Rect to = from.Translated(presentationRect.x, presentationRect.y);
    const platform::Surface& frame = surfaceOnlyDrawing ? *backSurface : *drawSurface;

    cursor->Erase();
    const VideoResult result =
        from.IsEmpty() ? VideoResult::Ok : primarySurface->Blit(ToPixelRect(to), frame, ToPixelRect(from));
    DrawCursor();
    return result;
}

VideoResult DDInterface::PresentPrimary(bool waitForRefresh, std::unique_lock<CriticalSection>* held) {
    cursorMoveUnseen = false;
    const platform::Frame frame{primarySurface->Bytes(), displayWidth, displayHeight, primarySurface->Pitch(),
                                DepthOfFormat(format)};
    const bool shown = WhileLetGo(held, [&] { return window->Present(frame, waitForRefresh); });
    return shown ? VideoResult::Ok : VideoResult::SurfaceLost;
}

// The window copies what it is shown before this returns, so the cursor can leave the frame at once: the next
// frame is drawn on the last one.
VideoResult DDInterface::PresentDrawnFrame(bool waitForRefresh, std::unique_lock<CriticalSection>* held) {
    cursorMoveUnseen = false;
    const platform::Surface& drawn = surfaceOnlyDrawing ? *backSurface : *drawSurface;
    DrawCursor();
    const platform::Frame frame{drawn.Bytes(), width, height, drawn.Pitch(), DepthOfFormat(format)};
    const bool shown = WhileLetGo(held, [&] { return window->Present(frame, waitForRefresh); });
    cursor->Erase();
    return shown ? VideoResult::Ok : VideoResult::SurfaceLost;
}

/// The cursor is on the target only while that is being shown.
bool DDInterface::Present3D(bool waitForRefresh, std::unique_lock<CriticalSection>* held) {
    cursorMoveUnseen = false;
    drawnCursorPos = requestedCursorPos.load();
    Rect covered;
    std::vector<uint32_t> background;
    if (cursorImage) {
        const Point corner = drawnCursorPos.load() - Point{presentationRect.x + cursorImage->width / 2,
                                                           presentationRect.y + cursorImage->height / 2};
        covered = cursorImage->GetRect().Translated(corner.x, corner.y).Intersection({0, 0, width, height});
        background.resize(static_cast<size_t>(covered.width) * covered.height);
        if (!covered.IsEmpty()) d3dInterface->ReadTarget(covered, background);
        Graphics(screenImage.get()).DrawImage(cursorImage, corner.x, corner.y);
    }
    isPresenting = true;
    const bool shown =
        WhileLetGo(held, [&] { return d3dInterface->Present(presentationRect, waitForRefresh); });
    isPresenting = false;
    if (!covered.IsEmpty()) d3dInterface->WriteTarget(covered, background);

    if (!d3dInterface->errorText.empty()) is3D = false;
    if (!shown || !is3D) d3dInterface->renderTargetFailed = false;
    // Nothing more may be drawn or shown until the display has been started anew.
    isInitialized = is3D;
    return shown && is3D;
}

bool DDInterface::SetCursorImage(Image* image) {
    const std::scoped_lock lock(critSect);
    return std::exchange(cursorImage, image) != image;
}

void DDInterface::SetCursorPos(int x, int y) {
    RequestCursorPos(x, y);
    if (isPresenting) return;
    const std::scoped_lock lock(critSect);
    // A frame may have begun to be shown while this thread waited for the lock.
    if (!isInitialized || isPresenting) return;
    const bool software = !is3D || surfaceOnlyDrawing;
    if (software && presentsDrawnFrame) {
        // The frame may be being drawn: the cursor is put on it when it is shown.
        drawnCursorPos = requestedCursorPos.load();
        if (cursorImage) cursorMoveUnseen = true;
        return;
    }
    if (cursor->Erase() || cursorImage) cursorMoveUnseen = true;
    if (software) DrawCursor();
}

void DDInterface::DrawCursor() {
    drawnCursorPos = requestedCursorPos.load();
    if (cursorImage) cursor->Draw(*cursorImage, drawnCursorPos, presentationRect);
}

void DDInterface::PresentCursorMove() {
    if (!cursorMoveUnseen) return;
    const std::scoped_lock lock(critSect);
    if (!isInitialized) return;
    if (is3D && !surfaceOnlyDrawing) {
        Present3D(false);
    } else if (presentsDrawnFrame) {
        PresentDrawnFrame(false);
    } else {
        PresentPrimary(false);
    }
}

}  // namespace Lark
