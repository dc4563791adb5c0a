// A memory image's rotated, matrix and triangle drawing.
#include "display/memory_image.h"
#include "display/software/blend.h"
#include "display/software/canvas.h"
#include "display/software/rotation.h"
#include "display/software/triangle_blit.h"

namespace Lark {
namespace {

using blend::Ink;

/// One entry of a `SampleRun`.
struct Sample {
    uint32_t alpha;
    uint32_t red;
    uint32_t green;
    uint32_t blue;

    /// The premultiplied colour.
    [[nodiscard]] uint32_t Rgb() const { return PackArgb(0, red >> 8, green >> 8, blue >> 8); }
};

uint32_t OverPremultiplied(uint32_t dest, uint32_t rgb, uint32_t alpha) {
    constexpr uint32_t kAsGoodAsOpaque = 251;
    const uint32_t rest = 256 - alpha;
    const uint32_t covered = 256 - ((256 - AlphaOf(dest)) * rest >> 8);
    const uint32_t under = blend::ScaleRgb(dest, AlphaOf(dest));
    const auto channel = [&](uint32_t top, uint32_t bottom) {
        return blend::Divide(256 * top + bottom * rest, covered);
    };
    const uint32_t mixed =
        PackArgb(covered - 1, channel(RedOf(rgb), RedOf(under)), channel(GreenOf(rgb), GreenOf(under)),
                 channel(BlueOf(rgb), BlueOf(under)));
    return blend::Select(alpha == 0, dest, blend::Select(alpha >= kAsGoodAsOpaque, kAlphaMask | rgb, mixed));
}

uint32_t OverTinted(uint32_t dest, const Sample& sample, const Ink& ink) {
    const uint32_t rgb =
        PackArgb(0, sample.red * (ink.red + 1) >> 16, (sample.green >> 8) * (ink.green + 1) >> 8,
                 (sample.blue >> 8) * (ink.blue + 1) >> 8);
    return OverPremultiplied(dest, rgb, sample.alpha);
}

uint32_t AddTinted(uint32_t dest, const Sample& sample, const Ink& light) {
    return blend::AddSaturated(
        dest, PackArgb(0, (sample.red >> 8) * light.red >> 8, sample.green * light.green >> 16,
                       sample.blue * light.blue >> 16));
}

RasterTarget TargetOf(const MemoryImage& image, const Canvas& canvas, const Rect& clipRect) {
    const bool opaque = image.alphaModeForced && !image.hasAlpha && !image.hasTransparency;
    return {canvas.At(0, 0), image.width * static_cast<int>(sizeof(uint32_t)),
            opaque ? PixelFormatCode::Rgb888 : PixelFormatCode::Argb8888,
            clipRect.Intersection(canvas.Bounds())};
}

}  // namespace

void MemoryImage::BltSubpixel(Image* source, float x, float y, const Rect& sourceRect, const Rect& clipRect,
                              const Color& color, DrawMode mode) {
    BltWithRotation(source, x, y, sourceRect, clipRect, color, mode, 0, 0, 0);
}

void MemoryImage::BltWithRotation(Image* source, float x, float y, const Rect& sourceRect,
                                  const Rect& clipRect, const Color& color, DrawMode mode, double radians,
                                  float centerX, float centerY) {
    MemoryImage* picture = UseAsSource(source);
    const Rotation rotation{sourceRect, {x, y}, {centerX, centerY}, radians};
    const auto bounds = GetRotatedBltBounds(rotation, clipRect.Intersection(GetRect()));
    if (!picture || !bounds) return;
    const Canvas canvas(*this);
    if (canvas.Bounds().IsEmpty()) return;

    const auto draw = [&](uint32_t shareScale, auto rule) {
        SampleRotated(picture->GetTexels(), rotation, *bounds, shareScale, [&](const SampleRun& run) {
            blend::Apply(canvas.At(run.x, run.y), run.count, [&run, rule](uint32_t dest, size_t i) {
                return rule(dest, Sample{run.alpha[i], run.red[i], run.green[i], run.blue[i]});
            });
        });
    };
    const Ink ink(color);
    if (mode == DrawMode::Normal && color == Color::White) {
        draw(kFullShares, [](uint32_t dest, Sample sample) {
            return OverPremultiplied(dest, sample.Rgb(), sample.alpha);
        });
    } else if (mode == DrawMode::Normal) {
        draw(ink.alpha, [ink](uint32_t dest, Sample sample) { return OverTinted(dest, sample, ink); });
    } else if (color == Color::White) {
        draw(kFullShares,
             [](uint32_t dest, Sample sample) { return blend::AddSaturated(dest, sample.Rgb()); });
    } else {
        const Ink light = ink.Premultiplied();
        draw(kFullShares, [light](uint32_t dest, Sample sample) { return AddTinted(dest, sample, light); });
    }
}

void MemoryImage::BltTransformed(Image* source, float x, float y, const Matrix3& matrix, const Rect& clipRect,
                                 const Color& color, DrawMode, const Rect& sourceRect, bool linearBlend) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture) return;
    const Canvas canvas(*this);
    SoftwareBltMatrix(TargetOf(*this, canvas, clipRect), *picture, sourceRect, matrix, {x, y}, color,
                      linearBlend);
}

void MemoryImage::BltTexturedTriangles(Image* texture, std::span<const TexturedTriangle> triangles,
                                       const Rect& clipRect, const Color& color, DrawMode, float offsetX,
                                       float offsetY, bool linearBlend) {
    MemoryImage* picture = UseAsSource(texture);
    if (!picture) return;
    const Canvas canvas(*this);
    SoftwareBltTriangles(TargetOf(*this, canvas, clipRect), *picture, triangles, {offsetX, offsetY}, color,
                         linearBlend);
}

}  // namespace Lark
