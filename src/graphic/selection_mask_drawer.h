// Stretches a mask around a rectangle, as the tutorial's spotlight does.
#pragma once

#include <string>

#include "display/geometry.h"
#include "services/game_look.h"

namespace Lark {
class Graphics;
}

class SelectionMaskDrawer {
public:
    /// The real size is that of the part in the picture's middle which is to fit the rectangle.
    SelectionMaskDrawer(const std::string& path, float realWidth, float realHeight);

    void Draw(Lark::Graphics* g, const Lark::Rect& rect) const;
    /// What the whole picture covers when it is drawn around the rectangle.
    [[nodiscard]] Lark::Rect GetDrawnRect(const Lark::Rect& rect) const;

private:
    ImageHandle picture;
    Lark::PointF scale{1, 1};
};
