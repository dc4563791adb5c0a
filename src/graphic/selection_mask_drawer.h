// Stretches a mask around a rectangle, as the tutorial's spotlight does.
#pragma once

#include <string>

#include "display/geometry.h"
#include "display/memory_image.h"

namespace Lark {
class Graphics;
}

class SelectionMaskDrawer {
public:
    /// The real size is that of the part in the picture's middle which is to fit the rectangle.
    SelectionMaskDrawer(const std::string& path, float realWidth, float realHeight);
    virtual ~SelectionMaskDrawer() = default;

    virtual void Draw(Lark::Graphics* g, const Lark::Rect& rect) const;
    /// What the whole picture covers when it is drawn around the rectangle.
    [[nodiscard]] Lark::Rect GetDrawnRect(const Lark::Rect& rect) const;
    /// The colour with which the mask goes on beyond its edges.
    [[nodiscard]] Lark::Color GetCornerColor() const;

protected:
    refs::counted_handle<Lark::MemoryImage> picture;

private:
    Lark::PointF scale{1, 1};
};

/// Keeps the corners of the mask as they are, and repeats its edges and its middle.
class SelectionMaskTilingDrawer : public SelectionMaskDrawer {
public:
    using SelectionMaskDrawer::SelectionMaskDrawer;
    void Draw(Lark::Graphics* g, const Lark::Rect& rect) const override;
};
