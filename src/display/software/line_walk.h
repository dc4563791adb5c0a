// Which pixels a line visits. What is done to each pixel is the caller's affair.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "display/geometry.h"

namespace Lark {

/// The rectangle that a horizontal or vertical line fills; nothing for a slanted line.
inline std::optional<Rect> StraightLineRect(double x1, double y1, double x2, double y2) {
    if (x1 != x2 && y1 != y2) return std::nullopt;
    const int left = Trunc(std::min(x1, x2));
    const int top = Trunc(std::min(y1, y2));
    return Rect(left, top, Trunc(std::max(x1, x2)) - left + 1, Trunc(std::max(y1, y2)) - top + 1);
}

/// Whether the start's place within its pixel moves the line's steps.
enum class LineStart { Subpixel, WholePixel };

/// Bresenham's line: calls `plot(x, y)` once for each pixel that lies inside `bounds`.
template <class Plot>
void WalkLine(double x1, double y1, double x2, double y2, const Rect& bounds, LineStart lineStart,
              Plot plot) {
    struct End {
        double major;
        double minor;
    };
    const bool steep = std::abs(x2 - x1) <= std::abs(y2 - y1);
    End start = steep ? End{y1, x1} : End{x1, y1};
    End end = steep ? End{y2, x2} : End{x2, y2};
    if (end.major < start.major) std::swap(start, end);

    const double majorLength = end.major - start.major;
    const double minorLength = std::abs(end.minor - start.minor);
    const double minorLow = std::min(start.minor, end.minor);
    const double minorHigh = std::max(start.minor, end.minor);
    const int minorStep = end.minor < start.minor ? -1 : 1;
    const int straightCost = Trunc(2 * minorLength);
    const int diagonalCost = Trunc(2 * (minorLength - majorLength));

    int major = Trunc(start.major);
    int minor = Trunc(start.minor);
    const double fraction = lineStart == LineStart::Subpixel ? start.minor - minor : 0;
    int error = Trunc(fraction * straightCost + Trunc(2 * minorLength - majorLength));
    while (true) {
        const Point at = steep ? Point{minor, major} : Point{major, minor};
        if (bounds.Contains(at)) plot(at.x, at.y);
        if (++major > end.major) return;
        if (error > 0) {
            minor += minorStep;
            if (minor < minorLow || minor > minorHigh) return;
            error += diagonalCost;
        } else {
            error += straightCost;
        }
    }
}

/// Wu's antialiased line: calls `plot(x, y, coverage)`, the coverage being 0..255, for two pixels a
/// step, as far as they lie inside `bounds`.
template <class Plot>
void WalkSmoothLine(double x1, double y1, double x2, double y2, const Rect& bounds, Plot plot) {
    constexpr uint32_t kOne = 0x10000;
    if (Trunc(y1) > Trunc(y2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    Point at{Trunc(x1), Trunc(y1)};
    const Point end{Trunc(x2), Trunc(y2)};
    const int columns = std::abs(end.x - at.x);
    const int rows = end.y - at.y;
    const Point across{end.x < at.x ? -1 : 1, 0};
    const Point down{0, 1};

    const bool steep = columns < rows;
    const Point majorStep = steep ? down : across;
    const Point minorStep = steep ? across : down;
    const int stepCount = std::max(columns, rows) - 1;
    const double dx = std::abs(x2 - x1);
    const double dy = std::max(y2 - y1, 0.0);  // A line that rises within one row stays in it.
    const uint32_t slope = stepCount > 0 ? Trunc((steep ? dx / dy : dy / dx) * kOne) : 0;

    const auto cover = [&](Point pixel, uint32_t coverage) {
        if (bounds.Contains(pixel)) plot(pixel.x, pixel.y, coverage);
    };
    uint32_t fraction = Trunc(std::abs(y1 - at.y) * std::abs(x1 - at.x) * kOne) % kOne;
    cover(at, 255 - (fraction >> 8));
    for (int step = 0; step < stepCount; ++step) {
        fraction += slope;
        if (fraction >= kOne) at += minorStep;
        fraction %= kOne;
        at += majorStep;
        cover(at, 255 - (fraction >> 8));
        cover(at + minorStep, fraction >> 8);
    }
    cover(end, 255 - (fraction >> 8));
}

}  // namespace Lark
