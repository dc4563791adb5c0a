// Drawing a picture that may or may not lie between pixels.
#pragma once

#include "display/graphics.h"
#include "display/image.h"

/// On a whole pixel the picture is copied as it is. Resampling it in software would take many times as long,
/// dim it and lose its outermost pixels.
inline void DrawImageAt(Lark::Graphics* g, Lark::Image* image, Lark::PointF corner,
                        const Lark::Rect& source) {
    if (const Lark::Point whole = ToPoint(corner); ToPointF(whole) == corner) {
        g->DrawImage(image, whole.x, whole.y, source);
    } else {
        g->DrawImageSubpixel(image, corner.x, corner.y, source);
    }
}

inline void DrawImageAt(Lark::Graphics* g, Lark::Image* image, Lark::PointF corner) {
    if (image) DrawImageAt(g, image, corner, image->GetRect());
}
