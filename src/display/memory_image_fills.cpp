// A memory image's rectangles, spans and lines.
#include <algorithm>

#include "display/memory_image.h"
#include "display/software/blend.h"
#include "display/software/canvas.h"
#include "display/software/line_walk.h"

namespace Lark {
namespace {

using blend::Ink;

template <class Rule>
void Fill(const Canvas& canvas, const Rect& rect, Rule rule) {
    const Rect area = rect.Intersection(canvas.Bounds());
    for (int y = area.y; y < area.Bottom(); ++y) blend::Apply(canvas.At(area.x, y), area.width, rule);
}

void FillSolid(const Canvas& canvas, const Rect& rect, uint32_t argb) {
    Fill(canvas, rect, [argb](uint32_t, size_t) { return argb; });
}

void DrawLineNormal(const Canvas& canvas, double x1, double y1, double x2, double y2, const Ink& ink) {
    const bool opaque = ink.alpha == 255;
    const uint32_t rest = opaque ? 0 : 256 - ink.alpha;
    const auto channel = [&](uint32_t dest, uint32_t value) {
        const uint32_t premultiplied = opaque ? value : (value * ink.alpha + 128) >> 8;
        return std::min(((dest * rest + 127) >> 8) + ((premultiplied * 255 + 127) >> 8), 255u);
    };
    WalkLine(x1, y1, x2, y2, canvas.Bounds(), LineStart::Subpixel, [&](int x, int y) {
        uint32_t& pixel = *canvas.At(x, y);
        pixel = PackArgb(255, channel(RedOf(pixel), ink.red), channel(GreenOf(pixel), ink.green),
                         channel(BlueOf(pixel), ink.blue));
    });
}

void DrawLineAdditive(const Canvas& canvas, double x1, double y1, double x2, double y2, const Ink& ink) {
    const uint32_t light = ink.Premultiplied().Argb();
    WalkLine(x1, y1, x2, y2, canvas.Bounds(), LineStart::WholePixel, [&](int x, int y) {
        uint32_t& pixel = *canvas.At(x, y);
        pixel = kAlphaMask | blend::AddSaturated(pixel, light);
    });
}

void DrawLineAA(const Canvas& canvas, double x1, double y1, double x2, double y2, const Ink& ink) {
    WalkSmoothLine(x1, y1, x2, y2, canvas.Bounds(), [&](int x, int y, uint32_t coverage) {
        uint32_t& pixel = *canvas.At(x, y);
        pixel = blend::Over(pixel, ink.Argb(), (ink.alpha + 1) * coverage >> 8);
    });
}

}  // namespace

void MemoryImage::FillRect(const Rect& rect, const Color& color, DrawMode) {
    const Canvas canvas(*this);
    const Ink ink(color);
    if (ink.alpha == 255) {
        FillSolid(canvas, rect, ink.Argb());
    } else {
        Fill(canvas, rect, [ink](uint32_t dest, size_t) { return blend::Over(dest, ink.Argb(), ink.alpha); });
    }
}

void MemoryImage::ClearRect(const Rect& rect) {
    FillSolid(Canvas(*this), rect, 0);
}

void MemoryImage::FillSpansWithCoverage(std::span<const Span> spans, const Color& color, DrawMode,
                                        const uint8_t* coverage, const Rect& coverageRect) {
    const Canvas canvas(*this);
    const Ink ink(color);
    for (const Span& span : spans) {
        const Rect run = Rect(span.x, span.y, span.width, 1).Intersection(canvas.Bounds());
        if (run.IsEmpty()) continue;
        const uint8_t* first =
            coverage + (run.y - coverageRect.y) * coverageRect.width + (run.x - coverageRect.x);
        blend::Combine(canvas.At(run.x, run.y), std::span(first, run.width),
                       [ink](uint32_t dest, uint32_t covered) {
                           return blend::Over(dest, ink.Argb(), ink.alpha * (covered + 1) >> 8);
                       });
    }
}

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) {
    if (const auto rect = StraightLineRect(x1, y1, x2, y2)) return FillRect(*rect, color, mode);
    const Canvas canvas(*this);
    if (mode == DrawMode::Normal) DrawLineNormal(canvas, x1, y1, x2, y2, Ink(color));
    if (mode == DrawMode::Additive) DrawLineAdditive(canvas, x1, y1, x2, y2, Ink(color));
}

void MemoryImage::DrawLineSmooth(double x1, double y1, double x2, double y2, const Color& color,
                                 DrawMode mode) {
    if (const auto rect = StraightLineRect(x1, y1, x2, y2)) return FillRect(*rect, color, mode);
    const Canvas canvas(*this);
    if (mode == DrawMode::Normal) DrawLineAA(canvas, x1, y1, x2, y2, Ink(color));
}

}  // namespace Lark
