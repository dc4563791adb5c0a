// The display: the surfaces that a frame is drawn into and shown from, and the software cursor.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "base/critical_section.h"
#include "base/numbers.h"
#include "base/refs.h"
#include "display/ddraw/display_host.h"
#include "display/geometry.h"
#include "display/native_display.h"
#include "platform/surface.h"

namespace platform {
class Window;
}

namespace Lark {

class D3DInterface;
class D3DTester;
class DDImage;
class Image;
class MemoryImage;
class SoftwareCursor;

/// Whether `a` is the wider of two aspect ratios.
bool AspectIsWider(const Fraction& a, const Fraction& b);

/// Widgets draw on the screen image, which wraps the draw surface. Where that fills the window, `Redraw` adds
/// the cursor to it and hands it to the window; else it copies it to the primary surface, adds the cursor
/// there and hands that over. The display outlives its images.
///
/// Operations belong to the main thread unless they say otherwise.
class DDInterface : public NativeDisplay {
public:
    enum class Result {
        Ok = 0,
        Fail = 1,
        CreateFail = 2,
        SurfaceFail = 3,
        ExclusiveFail = 4,
        DisplayChangeFail = 5,
        InvalidColorDepth = 6,
        Fail3D = 7,
    };
    static std::string ResultToString(Result result);

    explicit DDInterface(DisplayHost& host);
    ~DDInterface() override;

    /// Makes everything anew for the window, which must live for as long as frames are presented.
    Result Init(platform::Window& newWindow, bool windowed);
    void Cleanup();

    /// Presents the frame, or only `rect` of it. False when it could not be shown.
    bool Redraw(const Rect* rect = nullptr);
    /// Shows the last frame again if `SetCursorPos` has moved the cursor on it. Cheap when it has not.
    void PresentCursorMove();

    /// Null until `Init` has succeeded. `Init` and `SetSurfaceOnlyDrawing` make a new one.
    [[nodiscard]] DDImage* GetScreenImage() const { return screenImage.get(); }
    /// Moves drawing to the back surface, which takes blits between surfaces but no software drawing.
    void SetSurfaceOnlyDrawing(bool surfaceOnly);

    /// Makes a surface in the display's format. Any thread.
    platform::VideoResult CreateSurface(int surfaceWidth, int surfaceHeight, platform::SurfaceMemory memory,
                                        std::shared_ptr<platform::Surface>& surface);
    /// True for a failure, which is then described in `errorString`.
    bool CheckDDError(std::string_view callName, platform::VideoResult result);

    /// Any thread.
    void AddDDImage(DDImage* image);
    void RemoveDDImage(DDImage* image);
    void ReleaseTextures(MemoryImage* image);

    /// The image is borrowed and its centre is the hot spot; null for none. True when that is a change,
    /// which shows with the next frame or move.
    bool SetCursorImage(Image* image);
    /// Any thread: draws the cursor at this place in the window, unless a frame is being presented.
    void SetCursorPos(int x, int y);
    /// Any thread: only notes the place for the next frame.
    void RequestCursorPos(int x, int y) { requestedCursorPos = Point{x, y}; }
    /// Any thread.
    [[nodiscard]] Point GetDrawnCursorPos() const { return drawnCursorPos; }

    DisplayHost& host;
    /// The display lock. The application guards its image tables with it too.
    CriticalSection critSect;

    const std::unique_ptr<D3DInterface> d3dInterface;
    /// Null until an `Init` has been asked to test the video card, which happens once.
    std::unique_ptr<D3DTester> d3dTester;

    std::atomic<bool> is3D = false;
    bool isInitialized = false;
    bool isWindowed = false;
    bool isLetterboxed = false;
    bool surfaceOnlyDrawing = false;
    /// The draw surface fills the window, which is then shown the frame as drawn, without the primary
    /// surface.
    bool presentsDrawnFrame = false;

    int width = 0;  ///< The draw surface.
    int height = 0;
    Fraction aspect{1, 1};
    int desktopWidth = 0;
    int desktopHeight = 0;
    Fraction desktopAspect{1, 1};
    int displayWidth = 0;  ///< The window's area, and the primary surface.
    int displayHeight = 0;
    Fraction displayAspect{1, 1};
    Rect presentationRect;  ///< Where the draw surface lands in the window.

    int refreshRate = 60;  ///< In hertz, held to 60..100.
    std::atomic<int> millisecondsPerFrame = 16;
    std::string errorString;  ///< The last failure: the call's name and the result's.

    std::shared_ptr<platform::Surface> primarySurface;  ///< What the window shows, cursor included.
    std::shared_ptr<platform::Surface> backSurface;     ///< Made when surface-only drawing first needs it.
    std::shared_ptr<platform::Surface> drawSurface;
    std::set<DDImage*> ddImages;  ///< Guarded by the display lock.

private:
    void RunD3DTest(const DisplaySettings& settings);
    void MeasureArea(const DisplaySettings& settings);
    void WidenWindow(const DisplaySettings& settings);
    Result EnterFullScreen();
    Result CreateFrameSurfaces(const DisplaySettings& settings);
    Result CreateCursor(const DisplaySettings& settings);
    void ReadRefreshRate();

    platform::VideoResult ComposeFrame(const Rect* rect);
    void DrawCursor();
    /// The window may wait for the screen's refresh. While it does, `held`, when given, is let go, so that
    /// other threads can go on making images; `isPresenting` keeps the cursor thread away meanwhile.
    bool Present3D(bool waitForRefresh, std::unique_lock<CriticalSection>* held = nullptr);
    platform::VideoResult PresentPrimary(bool waitForRefresh,
                                         std::unique_lock<CriticalSection>* held = nullptr);
    /// The same for the frame as drawn, with the cursor on it while the window takes it.
    platform::VideoResult PresentDrawnFrame(bool waitForRefresh,
                                            std::unique_lock<CriticalSection>* held = nullptr);

    platform::Window* window = nullptr;
    platform::PixelFormat format = platform::PixelFormat::Xrgb8888;
    refs::counted_handle<DDImage> screenImage;

    /// On the primary surface, or on the frame where that is shown as drawn.
    std::unique_ptr<SoftwareCursor> cursor;
    std::shared_ptr<platform::Surface> cursorBackground;
    std::shared_ptr<platform::Surface> cursorScratch;
    Image* cursorImage = nullptr;
    std::atomic<Point> requestedCursorPos;
    std::atomic<Point> drawnCursorPos;
    std::atomic<bool> isPresenting = false;
    std::atomic<bool> cursorMoveUnseen = false;
};

}  // namespace Lark
