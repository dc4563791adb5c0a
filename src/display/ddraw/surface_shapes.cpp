// Fills and lines round their colours each in their own way, and pictures depend on it. A "paint" here
// is a function from the pixel that is there to the pixel that replaces it.
#include "display/ddraw/surface_shapes.h"

#include "display/ddraw/surface_format.h"
#include "display/software/line_walk.h"
#include "display/software/pixel.h"
#include "display/software/span_check.h"

namespace Lark {
namespace {

using platform::SurfacePixels;

auto SolidPaint(uint32_t pixel) {
    return [pixel](uint32_t) { return pixel; };
}

template <class Format>
auto AdditivePaint(const Color& color) {
    return [levels = PremultipliedLevelsOf(color)](uint32_t under) {
        return Format::Sum([&](auto c) { return c.Add(under, levels[c.index] >> (8 - c.bits)); });
    };
}

template <class Format>
auto OpaqueFillPaint(const Color& color) {
    Levels levels = LevelsOf(color);
    for (uint32_t& level : levels) level += Format::kIs32Bit ? 0 : 1;
    return SolidPaint(Format::FromLevels(levels));
}

template <class Format>
auto TranslucentFillPaint(const Color& color) {
    Levels levels = LevelsOf(color);
    for (uint32_t& level : levels) level = ((color.alpha * level + (Format::kIs32Bit ? 127 : 128)) >> 8) + 1;
    return [over = Format::FromLevels(levels), kept = uint32_t{256} - color.alpha](uint32_t under) {
        if constexpr (Format::kIs32Bit) return over + Format::Scale(under, kept);
        return over + Format::Sum([=](auto c) { return ((under & c.mask) * kept + c.mask) >> 8 & c.mask; });
    };
}

template <class Format>
auto LinePaint(const Color& color) {
    const auto scaleRounded = [](auto c, uint32_t pixel, uint32_t weight) {
        return ((pixel & c.mask) * weight + (c.mask >> 1)) >> 8 & c.mask;
    };
    const bool opaque = color.alpha == 255;
    Levels levels = LevelsOf(color);
    if (!opaque) {
        for (uint32_t& level : levels) level = (color.alpha * level + 128) >> 8;
    }
    const uint32_t over = Format::Sum([&](auto c) { return scaleRounded(c, c.mask, levels[c.index]); });
    const uint32_t kept = opaque ? 0 : 256 - color.alpha;
    return [=](uint32_t under) {
        return over + Format::Sum([&](auto c) { return scaleRounded(c, under, kept); });
    };
}

#if LARK_CHECKS_SPANS_WHOLE
/// Under the sanitizers this file is left out of the instrumenting, and the pixels that it paints are
/// checked here: each at its place in the surface and the memory of each row or pixel before it is touched.
template <class Pixel>
void CheckPixels(const SurfacePixels& target, int x, int y, int count) {
    if (count == 0) return;  // Touches nothing.
    span_check::Require(count > 0 && x >= 0 && x + count <= target.width && y >= 0 && y < target.height,
                        "pixels painted outside their surface");
    span_check::Array(target.Row<Pixel>(y) + x, static_cast<size_t>(count), true);
}
#endif

template <class Pixel, class Paint>
LARK_PIXEL_LOOP void PaintRect(SurfacePixels target, Rect rect, Paint paint) {
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        LARK_CHECK(CheckPixels<Pixel>(target, rect.x, y, rect.width));
        for (Pixel& pixel : std::span(target.Row<Pixel>(y) + rect.x, rect.width)) pixel = paint(pixel);
    }
}

}  // namespace

void SurfaceFillRect(const SurfacePixels& target, const Rect& rect, const Color& color, DrawMode mode) {
    LARK_CHECK(span_check::Read(target, rect, color));
    const Rect area = rect.Intersection(BoundsOf(target));
    WithFormat(target.format, [&]<class Format>(Format) {
        using Pixel = typename Format::Pixel;
        if (mode == DrawMode::Additive) {
            PaintRect<Pixel>(target, area, AdditivePaint<Format>(color));
        } else if (color.alpha == 255) {
            PaintRect<Pixel>(target, area, OpaqueFillPaint<Format>(color));
        } else {
            PaintRect<Pixel>(target, area, TranslucentFillPaint<Format>(color));
        }
    });
}

void SurfaceDrawLine(const SurfacePixels& target, double x1, double y1, double x2, double y2,
                     const Color& color, DrawMode mode) {
    LARK_CHECK(span_check::Read(target, color));
    WithFormat(target.format, [&]<class Format>(Format) {
        const auto drawWith = [&](auto paint) {
            WalkLine(x1, y1, x2, y2, BoundsOf(target), LineStart::Subpixel, [&](int x, int y) {
                LARK_CHECK(CheckPixels<typename Format::Pixel>(target, x, y, 1));
                auto& pixel = target.Row<typename Format::Pixel>(y)[x];
                pixel = paint(pixel);
            });
        };
        if (mode == DrawMode::Additive) {
            drawWith(AdditivePaint<Format>(color));
        } else {
            drawWith(LinePaint<Format>(color));
        }
    });
}

void SurfaceDrawLineAA(const SurfacePixels& target, double x1, double y1, double x2, double y2,
                       const Color& color) {
    LARK_CHECK(span_check::Read(target, color));
    WithFormat(target.format, [&]<class Format>(Format) {
        const uint32_t over = Format::FromLevels(LevelsOf(color));
        WalkSmoothLine(x1, y1, x2, y2, BoundsOf(target), [&](int x, int y, uint32_t coverage) {
            LARK_CHECK(CheckPixels<typename Format::Pixel>(target, x, y, 1));
            const uint32_t weight = coverage * (color.alpha + 1) >> 8;
            auto& pixel = target.Row<typename Format::Pixel>(y)[x];
            pixel = Format::kIs32Bit ? Format::Mix(over, weight, pixel, 256 - weight)
                                     : Format::Scale(over, weight) + Format::Scale(pixel, 256 - weight);
        });
    });
}

void SurfaceFillCoverage(const SurfacePixels& target, std::span<const Span> spans, const Color& color,
                         const uint8_t* coverage, const Rect& coverageRect) {
    LARK_CHECK(span_check::Read(target, color, coverageRect));
    LARK_CHECK(span_check::Array(spans.data(), spans.size(), false));
    WithFormat(target.format, [&]<class Format>(Format) {
        const uint32_t over = Format::FromLevels(LevelsOf(color));
        for (const Span& span : spans) {
            LARK_CHECK(CheckPixels<typename Format::Pixel>(target, span.x, span.y, span.width));
            auto* row = target.Row<typename Format::Pixel>(span.y) + span.x;
            const uint8_t* covered =
                coverage + (span.y - coverageRect.y) * coverageRect.width + (span.x - coverageRect.x);
            LARK_CHECK(
                span_check::Require(span.width <= 0 || coverageRect.Encloses({span.x, span.y, span.width, 1}),
                                    "a span outside its coverage"));
            LARK_CHECK(span_check::Array(covered, static_cast<size_t>(span.width), false));
            for (int i = 0; i < span.width; ++i) {
                const uint32_t weight = (covered[i] + 1u) * color.alpha >> 8;
                row[i] = Format::MixChannels(over, {weight, weight, weight}, row[i], 256 - weight);
            }
        }
    });
}

}  // namespace Lark
