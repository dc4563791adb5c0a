#include "display/ddraw/surface_blits.h"

#include <algorithm>
#include <vector>

#include "display/ddraw/row_blender.h"
#include "display/ddraw/sample_blender.h"
#include "display/memory_image.h"
#include "display/native_display.h"
#include "display/software/pixel.h"
#include "display/software/texel_view.h"

namespace Lark {
namespace {

using platform::SurfacePixels;

NativeDisplay DisplayOf(const SurfacePixels& target) {
    const platform::PixelLayout layout = platform::LayoutOf(target.format);
    return {layout.bitsPerPixel, layout.redMask, layout.greenMask, layout.blueMask};
}

/// Calls `drawRow(y, texels)` for each row of `sourceRect`, counted from 0.
void ForEachRow(const TexelView& source, const Rect& sourceRect, auto drawRow) {
    if (sourceRect.IsEmpty() || !source.Bounds().Encloses(sourceRect)) return;
    std::vector<uint32_t> scratch;
    for (int y = 0; y < sourceRect.height; ++y) {
        drawRow(y, source.Row(sourceRect.x, sourceRect.y + y, sourceRect.width, scratch));
    }
}

void DrawRows(const RowBlender& blender, const TexelView& source, Point at, const Rect& sourceRect) {
    ForEachRow(source, sourceRect, [&](int y, auto texels) { blender.Draw(at.x, at.y + y, texels); });
}

void DrawVisibleRuns(const RowBlender& blender, const TexelView& source, const uint8_t* runLengths,
                     uint32_t visibleBits, Point at, const Rect& sourceRect) {
    ForEachRow(source, sourceRect, [&](int y, std::span<const uint32_t> texels) {
        const uint8_t* runs = runLengths + source.Offset(sourceRect.x, sourceRect.y + y);
        blender.DrawVisible(at.x, at.y + y, texels, runs, visibleBits);
    });
}

/// Steps through `extent` source texels from `origin` on in `count` steps of 16.16 fixed point.
std::vector<int> NearestTexels(double origin, double extent, int count, int sourceSize) {
    constexpr double kOne = 0x10000;
    const auto step = static_cast<int64_t>(extent * kOne / count);
    auto position = static_cast<int64_t>(origin * kOne);
    std::vector<int> texels(count);
    for (int& texel : texels) {
        texel = static_cast<int>(std::clamp<int64_t>(position >> 16, 0, sourceSize - 1));
        position += step;
    }
    return texels;
}

}  // namespace

void SurfaceBlt(const SurfacePixels& target, MemoryImage& source, Point at, const Rect& sourceRect,
                const Color& color, DrawMode mode) {
    const NativeDisplay display = DisplayOf(target);
    const TexelView texels = source.GetDisplayTexels(display);
    if (mode == DrawMode::Additive) {
        return DrawVisibleRuns({target, Blend::Add, color}, texels, source.GetAdditiveRunLengths(display),
                               kRgbMask, at, sourceRect);
    }
    const bool blends = source.hasAlpha || color != Color::White;
    // Every texel of an opaque picture is visible, so it needs no runs, tinted or not.
    if (!source.hasAlpha && !source.hasTransparency)
        return DrawRows({target, blends ? Blend::Over : Blend::Copy, color}, texels, at, sourceRect);
    DrawVisibleRuns({target, blends ? Blend::Over : Blend::CopyVisible, color}, texels,
                    source.GetAlphaRunLengths(), kAlphaMask, at, sourceRect);
}

void SurfaceBltRaw(const SurfacePixels& target, MemoryImage& source, Point at, const Rect& sourceRect) {
    DrawRows({target, Blend::Straight, Color::White}, source.GetTexels(), at, sourceRect);
}

void SurfaceBltMirror(const SurfacePixels& target, MemoryImage& source, Point at, const Rect& sourceRect,
                      const Color& color, DrawMode mode) {
    const RowBlender blender(target, mode == DrawMode::Additive ? Blend::Add : Blend::Over, color);
    std::vector<uint32_t> mirrored;
    ForEachRow(source.GetDisplayTexels(DisplayOf(target)), sourceRect, [&](int y, auto texels) {
        mirrored.assign(texels.rbegin(), texels.rend());
        blender.Draw(at.x, at.y + y, mirrored);
    });
}

void SurfaceStretch(const SurfacePixels& target, MemoryImage& source, const ClippedStretch& stretch,
                    const Color& color, DrawMode mode, Mirroring mirroring) {
    const auto& [destRect, area] = stretch;
    const TexelView texels = source.GetDisplayTexels(DisplayOf(target));
    if (destRect.IsEmpty() || texels.Bounds().IsEmpty()) return;
    const std::vector<int> rows = NearestTexels(area.y, area.height, destRect.height, source.height);
    std::vector<int> columns = NearestTexels(area.x, area.width, destRect.width, source.width);
    if (mirroring == Mirroring::LeftToRight) std::ranges::reverse(columns);

    const RowBlender blender(target, mode == DrawMode::Additive ? Blend::Add : Blend::OverExact, color);
    std::vector<uint32_t> row(columns.size());
    for (int y = 0; y < destRect.height; ++y) {
        if (y == 0 || rows[y] != rows[y - 1]) texels.Gather(rows[y], columns, row.data());
        blender.Draw(destRect.x, destRect.y + y, row);
    }
}

void SurfaceBltRotated(const SurfacePixels& target, MemoryImage& source, const Rotation& rotation,
                       const RectD& bounds, const Color& color, DrawMode mode) {
    // Each blend leaves a pixel's colour as it is under a clear sample, so those may be left out. Only an
    // unturned picture can use the runs, and a picture that changes would build them anew each time.
    const uint8_t* alphaRuns = rotation.radians == 0 ? source.GetAlphaRunLengths() : nullptr;
    const auto drawWith = [&](SampleBlend blend, uint32_t shareScale, const Levels& tint) {
        const SampleLoop loop = SampleLoopFor(target.format, blend);
        SampleRotated(
            source.GetTexels(), rotation, bounds, shareScale,
            [&](const SampleRun& run) { loop(target, run, tint); }, alphaRuns);
    };
    if (mode == DrawMode::Additive) {
        drawWith(SampleBlend::Add, kFullShares, PremultipliedLevelsOf(color));
    } else if (color == Color::White) {
        drawWith(SampleBlend::Over, kFullShares, {});
    } else {
        drawWith(SampleBlend::OverTinted, color.alpha, LevelsOf(color));
    }
}

}  // namespace Lark
