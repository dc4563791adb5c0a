// Where on the desktop the main window goes.
#pragma once

#include "platform/desktop.h"

namespace Lark {

/// The preferred x that asks for a centred window.
inline constexpr int kCentredWindow = -1;

/// The corner of the frame around an area of that size: near `preferred`, but inside the work area.
platform::Position PlaceWindow(int width, int height, platform::Position preferred,
                               const platform::FrameMargins& margins, const platform::Area& workArea);

/// Whether a window of that size leaves some of the work area free, below its title bar.
bool FitsInWindow(int width, int height, const platform::FrameMargins& margins,
                  const platform::Area& workArea);

}  // namespace Lark
