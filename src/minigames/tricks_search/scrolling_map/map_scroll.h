// The ways in which the view of a large map moves: pushed from the screen's edges, or carried to a point.
#pragma once

#include <optional>

#include "display/geometry.h"

/// Keeps a scroll point between the origin and `limit`; on an axis without room it is 0.
[[nodiscard]] Lark::PointF ClampScroll(Lark::PointF scroll, Lark::Point limit);

/// Scrolls while the cursor is outside an area, the faster the nearer it is to the screen's edge.
class EdgeScroller {
public:
    EdgeScroller() = default;
    /// The speed is that at the very edge, in pixels a second.
    EdgeScroller(const Lark::Rect& area, Lark::Point screenSize, float speed)
        : area(area), screenSize(screenSize), speed(speed) {}

    void Update(Lark::Point& scroll, Lark::Point limit, Lark::Point cursor, float seconds);
    [[nodiscard]] bool IsInsideArea(Lark::Point point) const { return area.Contains(point.x, point.y); }

private:
    Lark::Rect area;
    Lark::Point screenSize;
    float speed = 0;
    std::optional<Lark::PointF> exactScroll;  ///< While the cursor is outside.
};

/// Glides from one scroll point to another.
class ScrollMover {
public:
    /// In pixels a second. Without a speed it arrives at once.
    ScrollMover(Lark::Point from, Lark::Point to, float speed);

    /// False once it has arrived.
    bool Update(Lark::Point& scroll, float seconds);

private:
    Lark::Point from;
    Lark::Point to;
    float duration;
    float elapsed = 0;
};
