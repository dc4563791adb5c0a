// The application's window: where finished frames are shown and the pointer is found.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/accelerator.h"

namespace platform {

/// A finished picture in memory, borrowed for the length of a call.
struct Frame {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< Bytes from one row to the next.
    /// 32 for 0x00RRGGBB (the top byte is ignored), 16 for 565, 15 for 555.
    int colorDepth = 32;
};

/// The screen that a window is on.
struct ScreenInfo {
    int width = 0;
    int height = 0;
    /// The depth that frames should be drawn in, as in `Frame`. Any other value is a desktop we cannot use.
    int colorDepth = 32;
    int refreshRate = 0;  ///< In hertz; 0 when it is not known.
};

struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
};

/// Why a window that was opened for the full screen does not cover it.
enum class FullScreenResult { Ok, ExclusiveRefused, ModeRefused };

/// A window has a size of its own, in which frames and the pointer are measured. In full screen the
/// desktop keeps its mode and the window's area is magnified to fit, between black bars.
///
/// Only the main thread may call a window, except for `PointerPosition`.
class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual ScreenInfo Screen() const = 0;
    /// Makes a window that was opened for the full screen cover it.
    virtual FullScreenResult EnterFullScreen() = 0;
    /// Gives the inside of a framed window another size, around the same centre.
    virtual void ResizeAroundCentre(int width, int height) = 0;

    /// Shows the frame on the window's whole area. With `waitForRefresh` the call returns no sooner than the
    /// screen's next refresh, so that frames come at the screen's rate. False when it could not be shown.
    virtual bool Present(const Frame& frame, bool waitForRefresh) = 0;

    /// Null when there is no usable video card. One may be open at a time.
    virtual std::unique_ptr<Accelerator> OpenAccelerator() { return nullptr; }

    virtual void Show(bool activate) = 0;
    virtual void Hide() = 0;
    /// Restores a minimised window and brings it to the front.
    virtual void Raise() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual bool IsMinimised() const = 0;

    /// Where the pointer was last seen, relative to the window's area; it may lie outside. Any thread.
    [[nodiscard]] virtual Position PointerPosition() const = 0;
    virtual void MovePointer(Position /*to*/) {}
    /// Whether the pointer is on the window's area with no other window in between.
    [[nodiscard]] virtual bool IsUnderPointer() const = 0;
    /// While captured, the mouse reports to this window wherever the pointer goes.
    virtual void CaptureMouse(bool captured) = 0;
    /// Tells the desktop's input methods, such as a tablet's on-screen keyboard, where typed text appears.
    virtual void PlaceTextCaret(Position /*at*/) {}
};

}  // namespace platform
