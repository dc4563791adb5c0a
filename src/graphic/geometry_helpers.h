// Small sums on angles, points, rectangles and colours that the game's animations share.
#pragma once

#include <numbers>

#include "display/color.h"
#include "display/geometry.h"

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * kPi / 180;
}

// `t` is 0 at `from` and 1 at `to`, and is not clamped. Whole numbers are truncated.

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Lark::PointF LerpPoint(Lark::PointF from, Lark::PointF to, float t) {
    return from + (to - from) * t;
}

constexpr Lark::PointF LerpIntPoint(Lark::Point from, Lark::Point to, float t) {
    return LerpPoint(ToPointF(from), ToPointF(to), t);
}

Lark::Rect LerpRect(const Lark::Rect& from, const Lark::Rect& to, float t);
Lark::Color LerpColor(const Lark::Color& from, const Lark::Color& to, float t);

/// Multiplies all four channels.
Lark::Color ScaleColor(const Lark::Color& color, float factor);
/// Fast at both ends and slow in the middle.
float EaseSineOutIn(float t);

float Distance(Lark::PointF a, Lark::PointF b);
/// The halves are rounded down.
constexpr Lark::Point CenterOf(const Lark::Rect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}
Lark::Rect ScaleRectAboutCenter(const Lark::Rect& rect, float scaleX, float scaleY);
/// Moves the rectangle inside the bounds; of one that is too large, the left and top edges win.
Lark::Rect FitRectInside(const Lark::Rect& rect, const Lark::Rect& bounds);
