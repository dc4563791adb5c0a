// What the display needs of the application that owns it.
#pragma once

#include "base/numbers.h"
#include "display/image_host.h"

namespace Lark {

struct DisplaySettings {
    int width = 0;  ///< The play area.
    int height = 0;
    /// Used in full screen when the desktop's own depth cannot be drawn in.
    int fullscreenBitDepth = 32;
    /// Widens a window to `windowAspect` when that is wider than the play area.
    bool aspectCorrection = false;
    /// The draw surface is widened with the window, instead of being shown between black bars.
    bool drawAreaFollowsDisplay = false;
    Fraction windowAspect{4, 3};
    /// The largest software cursor; 0 or less means 96.
    int cursorAreaWidth = 0;
    int cursorAreaHeight = 0;
    /// Full-screen frames wait for the screen's refresh. False on tablets and while a popup shows.
    bool pageFlipping = true;
    /// Windowed frames wait for the screen's refresh.
    bool waitForVerticalBlank = false;
};

class DisplayHost : public ImageHost {
public:
    /// Asked on the main thread, at every start of the display and for every frame.
    [[nodiscard]] virtual DisplaySettings GetDisplaySettings() const = 0;
    /// The screen's refresh rate is unknown or out of range, so frames cannot be timed by it.
    virtual void OnVSyncBroken() = 0;
};

}  // namespace Lark
