// How the viewer of a demo has asked for it to be played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/demo/demo_file.h"

namespace Lark {

/// The viewer counts time back from the end of the demo.
struct DemoPlayback {
    /// As "hh:mm:ss"; zero past the end.
    [[nodiscard]] std::string TimeLeftAt(int update, int updateStepMs) const;
    void JumpToTimeLeft(int64_t milliseconds, int updateStepMs);
    /// Takes "h:m:s", "m:s" or "s", and stops a second short so that the moment itself is seen.
    void JumpToTimeLeft(std::string_view text, int updateStepMs);

    int length = 0;  ///< In updates.
    std::vector<DemoMarker> markers;

    bool paused = false;
    /// Up to this update, or for ever with `fastForward`, the demo runs as fast as it can.
    int targetUpdate = 0;
    bool fastForward = false;
    /// The catching up is a single step, to be heard and shown.
    bool redrawNow = false;
    bool catchUpMuted = false;
    double savedMusicVolume = 0;
    double savedSfxVolume = 0;
};

}  // namespace Lark
