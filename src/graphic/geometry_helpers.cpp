#include "graphic/geometry_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

int LerpInt(int from, int to, float t) {
    return Lark::Trunc(Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

Lark::Rect LerpRect(const Lark::Rect& from, const Lark::Rect& to, float t) {
    return {LerpInt(from.x, to.x, t), LerpInt(from.y, to.y, t), LerpInt(from.width, to.width, t),
            LerpInt(from.height, to.height, t)};
}

Lark::Color LerpColor(const Lark::Color& from, const Lark::Color& to, float t) {
    return {LerpInt(from.red, to.red, t), LerpInt(from.green, to.green, t), LerpInt(from.blue, to.blue, t),
            LerpInt(from.alpha, to.alpha, t)};
}

Lark::Color ScaleColor(const Lark::Color& color, float factor) {
    return LerpColor({0, 0, 0, 0}, color, factor);
}

float EaseSineOutIn(float t) {
    const float half = t <= 0.5f ? 1.0f : -1.0f;
    return 0.5f - 0.5f * (half + std::cos(kPi * (t + 0.5f * half)));
}

float Distance(Lark::PointF a, Lark::PointF b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Lark::Rect ScaleRectAboutCenter(const Lark::Rect& rect, float scaleX, float scaleY) {
    const int width = Lark::Trunc(static_cast<float>(rect.width) * scaleX);
    const int height = Lark::Trunc(static_cast<float>(rect.height) * scaleY);
    return {rect.x + rect.width * 0.5 - width * 0.5, rect.y + rect.height * 0.5 - height * 0.5, width,
            height};
}

Lark::Rect FitRectInside(const Lark::Rect& rect, const Lark::Rect& bounds) {
    return {std::max(bounds.x, std::min(rect.x, bounds.Right() - rect.width)),
            std::max(bounds.y, std::min(rect.y, bounds.Bottom() - rect.height)), rect.width, rect.height};
}
