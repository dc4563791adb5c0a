// Drawing in one colour on a locked surface: rectangles, lines and antialiased spans.
#pragma once

#include <cstdint>
#include <span>

#include "display/color.h"
#include "display/geometry.h"
#include "platform/surface.h"

namespace Lark {

void SurfaceFillRect(const platform::SurfacePixels& target, const Rect& rect, const Color& color,
                     DrawMode mode);

void SurfaceDrawLine(const platform::SurfacePixels& target, double x1, double y1, double x2, double y2,
                     const Color& color, DrawMode mode);
void SurfaceDrawLineAA(const platform::SurfacePixels& target, double x1, double y1, double x2, double y2,
                       const Color& color);

/// `coverage` holds one byte for each pixel of `coverageRect`, which encloses the spans.
void SurfaceFillCoverage(const platform::SurfacePixels& target, std::span<const Span> spans,
                         const Color& color, const uint8_t* coverage, const Rect& coverageRect);

}  // namespace Lark
