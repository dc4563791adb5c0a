// What the display needs of the application that owns it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    /// The video card is tested when either is set; with `autoDetect3D`, a clean pass switches 3D on.
    bool check3D = false;
    bool autoDetect3D = false;
    int minVideoMemoryMB = 0;
    int recommendedVideoMemoryMB = 0;
};

/// What the test of the video card found, and for which card and demands that holds.
struct VideoCardVerdict {
    int version = 0;
    int minVideoMemory = 0;
    int recVideoMemory = 0;
    std::vector<uint8_t> displayGuid;
    std::string failureReason;  ///< Empty for a pass.
    std::string warning;
};

class DisplayHost : public ImageHost {
public:
    /// Asked on the main thread, at every start of the display and for every frame.
    [[nodiscard]] virtual DisplaySettings GetDisplaySettings() const = 0;
    /// The screen's refresh rate is unknown or out of range, so frames cannot be timed by it.
    virtual void OnVSyncBroken() = 0;

    [[nodiscard]] virtual bool IsMinimised() const { return false; }
    virtual VideoCardVerdict LoadVideoCardVerdict() { return {}; }
    virtual void StoreVideoCardVerdict(const VideoCardVerdict& /*verdict*/) {}
    virtual void OnVideoCardTested() {}
    virtual void OnAcceleratorError(const std::string& /*text*/) {}

    /// A demo brings its own verdict, so that it is drawn as it was when it was recorded.
    [[nodiscard]] virtual bool IsPlayingDemo() const { return false; }
    virtual void RecordOrReplayVerdict(VideoCardVerdict& /*verdict*/, bool& /*fresh*/, bool& /*emulated*/) {}
};

}  // namespace Lark
