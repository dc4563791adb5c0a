// The picture of a jigsaw piece that lies on a table, turned by whole quarters.
#pragma once

#include <algorithm>
#include <string>

#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"

class JigsawPicture : public graphic::ImageGraphic {
public:
    using ImageGraphic::ImageGraphic;

    [[nodiscard]] Lark::Point GetCorner() const { return ToPoint(GetDrawPosition()); }
    void SetCorner(Lark::Point corner) { SetTopLeft(ToPointF(corner)); }
    /// As near to there as the area allows. Of a piece that is too large, the right and bottom edges fit.
    void SetCornerWithin(const Lark::Rect& area, Lark::Point corner) {
        SetCorner({std::min(area.Right() - GetWidth(), std::max(area.x, corner.x)),
                   std::min(area.Bottom() - GetHeight(), std::max(area.y, corner.y))});
    }

    void RotateQuarters(int count) {
        quarters = (quarters + count) % 4;
        SetRotation(static_cast<float>(quarters) * kPi / 2);
    }
    [[nodiscard]] bool IsUpright() const { return quarters == 0; }

private:
    int quarters = 0;
};
