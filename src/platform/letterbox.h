// How a picture is fitted into a screen of another shape, and how the pointer finds its way back.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/desktop.h"

namespace platform {

class Letterbox {
public:
    Letterbox(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight)
        : pictureWidth(std::max(pictureWidth, 1)), pictureHeight(std::max(pictureHeight, 1)) {
        shown.width = std::max(1, std::min(screenWidth, screenHeight * pictureWidth / this->pictureHeight));
        shown.height = std::max(1, std::min(screenHeight, screenWidth * pictureHeight / this->pictureWidth));
        shown.x = (screenWidth - shown.width) / 2;
        shown.y = (screenHeight - shown.height) / 2;
    }

    /// The largest centred part of the screen that has the picture's shape.
    [[nodiscard]] const Area& Shown() const { return shown; }

    /// The picture's pixel under the centre of a screen pixel. The bars map to places outside the picture.
    [[nodiscard]] Position ToPicture(Position onScreen) const {
        return {Unscale(onScreen.x - shown.x, pictureWidth, shown.width),
                Unscale(onScreen.y - shown.y, pictureHeight, shown.height)};
    }

private:
    static int Unscale(int offset, int pictureSize, int shownSize) {
        return static_cast<int>(std::floor((offset + 0.5) * pictureSize / shownSize));
    }

    int pictureWidth;
    int pictureHeight;
    Area shown;
};

}  // namespace platform
