// Draws a cursor picture on a surface and takes it away again, without the frame being redrawn.
#pragma once

#include <memory>

#include "base/refs.h"
#include "display/ddraw/dd_image.h"
#include "display/geometry.h"
#include "platform/surface.h"

namespace Lark {

/// Whoever calls it holds the display lock.
class SoftwareCursor {
public:
    /// The two surfaces have the size of the cursor's area. One keeps the background under the cursor;
    /// on the other the picture is drawn over a copy of it.
    SoftwareCursor(DDInterface& display, std::shared_ptr<platform::Surface> screen,
                   std::shared_ptr<platform::Surface> background,
                   std::shared_ptr<platform::Surface> scratchSurface);

    /// Draws the picture centred on `hotSpot`, as far as it lies within the area and `bounds`. The
    /// cursor must not be on the screen.
    void Draw(Image& picture, Point hotSpot, const Rect& bounds);
    /// Puts the background back. False when the cursor was not on the screen.
    bool Erase();

private:
    std::shared_ptr<platform::Surface> screen;
    std::shared_ptr<platform::Surface> background;
    refs::counted_handle<DDImage> scratch;

    bool isDrawn = false;
    /// The visible part of the cursor's area: on the screen, and within the area.
    platform::PixelRect onScreen;
    platform::PixelRect inArea;
};

}  // namespace Lark
