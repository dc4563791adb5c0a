// Points, rectangles, spans and vertices: the plain data that drawing calls pass around.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace Lark {

/// Truncates toward zero. Values far outside any picture are held to a range in which sums of two
/// coordinates cannot overflow, and so is "not a number".
constexpr int Trunc(double value) {
    constexpr int kLimit = (1 << 30) - 1;
    if (value >= kLimit) return kLimit;
    return value > -kLimit ? static_cast<int>(value) : -kLimit;
}

/// A point or a vector.
template <class T>
struct BasicPoint {
    T x = 0;
    T y = 0;

    constexpr BasicPoint& operator+=(BasicPoint other) { return *this = *this + other; }
    constexpr BasicPoint& operator-=(BasicPoint other) { return *this = *this - other; }
    friend constexpr BasicPoint operator+(BasicPoint a, BasicPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr BasicPoint operator-(BasicPoint a, BasicPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr BasicPoint operator*(BasicPoint a, T factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr BasicPoint operator/(BasicPoint a, T divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(BasicPoint, BasicPoint) = default;
};

using Point = BasicPoint<int>;
using PointF = BasicPoint<float>;
using PointD = BasicPoint<double>;

constexpr PointF ToPointF(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}
/// Truncates toward zero.
constexpr Point ToPoint(PointF point) {
    return {Trunc(point.x), Trunc(point.y)};
}

/// Covers the columns x .. x + width - 1 and the rows y .. y + height - 1.
template <class T>
struct BasicRect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    constexpr BasicRect() = default;
    /// From numbers of any types; an integer rectangle truncates each of them toward zero.
    constexpr BasicRect(auto x, auto y, auto width, auto height)
        : x(Convert(x)), y(Convert(y)), width(Convert(width)), height(Convert(height)) {}
    template <class U>
    constexpr explicit BasicRect(const BasicRect<U>& other)
        : BasicRect(other.x, other.y, other.width, other.height) {}

    /// The first column and row beyond the rectangle.
    [[nodiscard]] constexpr T Right() const { return x + width; }
    [[nodiscard]] constexpr T Bottom() const { return y + height; }
    [[nodiscard]] constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    [[nodiscard]] constexpr bool Contains(T pointX, T pointY) const {
        return pointX >= x && pointX < WideRight() && pointY >= y && pointY < WideBottom();
    }
    [[nodiscard]] constexpr bool Contains(BasicPoint<T> point) const { return Contains(point.x, point.y); }
    /// True when `inner` has no negative size and no part of it lies outside.
    [[nodiscard]] constexpr bool Encloses(const BasicRect& inner) const {
        return inner.width >= 0 && inner.height >= 0 && inner.x >= x && inner.y >= y &&
               inner.WideRight() <= WideRight() && inner.WideBottom() <= WideBottom();
    }

    /// The overlap. Rectangles that only touch give an empty one where they touch; rectangles that
    /// lie apart give (0, 0, 0, 0).
    [[nodiscard]] constexpr BasicRect Intersection(const BasicRect& other) const {
        const T left = std::max(x, other.x);
        const T top = std::max(y, other.y);
        const Wide overlapWidth = std::min(WideRight(), other.WideRight()) - left;
        const Wide overlapHeight = std::min(WideBottom(), other.WideBottom()) - top;
        if (overlapWidth < 0 || overlapHeight < 0) return {};
        return {left, top, overlapWidth, overlapHeight};
    }
    [[nodiscard]] constexpr bool Intersects(const BasicRect& other) const {
        return !Intersection(other).IsEmpty();
    }
    [[nodiscard]] constexpr BasicRect Translated(T dx, T dy) const { return {x + dx, y + dy, width, height}; }

    friend constexpr bool operator==(const BasicRect&, const BasicRect&) = default;

private:
    using Wide = std::conditional_t<std::is_integral_v<T>, int64_t, T>;

    constexpr Wide WideRight() const { return static_cast<Wide>(x) + width; }
    constexpr Wide WideBottom() const { return static_cast<Wide>(y) + height; }

    template <class U>
    static constexpr T Convert(U value) {
        if constexpr (std::is_integral_v<T> && std::is_floating_point_v<U>) {
            return Trunc(value);
        } else {
            return static_cast<T>(value);
        }
    }
};

using Rect = BasicRect<int>;
using RectD = BasicRect<double>;

/// One horizontal run of pixels.
struct Span {
    int y = 0;
    int x = 0;
    int width = 0;
};

struct TexturedVertex {
    float x = 0;  ///< Destination pixels.
    float y = 0;
    float u = 0;  ///< 0..1 across the texture.
    float v = 0;
    uint32_t color = 0;  ///< 0xAARRGGBB; 0 means that the vertex has no colour of its own.
};

using TexturedTriangle = std::array<TexturedVertex, 3>;

}  // namespace Lark
