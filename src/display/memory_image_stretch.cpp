// A memory image's stretched blits: by nearest texel, and through a separable filter.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/memory_image.h"
#include "display/software/blend.h"
#include "display/software/canvas.h"
#include "display/software/stretch.h"
#include "display/software/texel_view.h"

namespace Lark {
namespace {

using blend::Ink;

/// The texel that each of `count` destination pixels takes along one axis.
std::vector<int> NearestTexels(double start, double length, int count, int texelCount) {
    const double step = length / count;
    std::vector<int> texels(count);
    for (int& texel : texels) {
        texel = std::clamp(Trunc(start), 0, texelCount - 1);
        start += step;
    }
    return texels;
}

template <class Rule>
void StretchNearest(const Canvas& canvas, const Rect& destRect, const TexelView& source, const RectD& area,
                    Rule rule) {
    const std::vector<int> columns = NearestTexels(area.x, area.width, destRect.width, source.width);
    const std::vector<int> rows = NearestTexels(area.y, area.height, destRect.height, source.height);
    std::vector<uint32_t> texels(destRect.width);
    for (int row = 0; row < destRect.height; ++row) {
        if (row == 0 || rows[row] != rows[row - 1]) source.Gather(rows[row], columns, texels.data());
        blend::Combine(canvas.At(destRect.x, destRect.y + row), std::span<const uint32_t>(texels), rule);
    }
}

uint32_t OverTinted(uint32_t dest, uint32_t texel, const Ink& ink) {
    const blend::OverWeights weights(dest, AlphaOf(texel) * ink.alpha >> 8);
    return weights.alpha << 24 | (blend::ScaleRgb(blend::TintRgb(texel, ink), weights.source) +
                                  blend::ScaleRgb(dest, weights.rest));
}

/// One axis of the source area, and the whole texels that it touches.
struct Window {
    /// Keeps a rounding error at the area's far edge from drawing in a texel of the neighbouring cel.
    static constexpr double kSlack = 1e-9;

    Window(double areaStart, double areaLength, int texelCount)
        : start(areaStart),
          length(areaLength),
          first(std::max(Trunc(std::floor(start)), 0)),
          count(std::min(Trunc(std::ceil(start - first + length - kSlack)), texelCount - first)) {}

    double start;
    double length;
    int first;
    int count;
};

/// What one texel of the window gives to one destination pixel, along one axis.
struct Tap {
    int texel;
    int pixel;
    uint32_t weight;
};

/// The weights of a pixel's taps add up to this across and down. Their product lets a fully covered
/// opaque texel come out as 255 and not 254.
constexpr int kWeightAcross = 257;
constexpr int kWeightDown = 256;

/// Each texel is spread over the one or two pixels that it covers.
std::vector<Tap> ShrinkingTaps(const Window& window, int pixelCount, int fullWeight) {
    const double ratio = pixelCount / window.length;
    std::vector<Tap> taps;
    // Positions count from 1, which keeps them positive where the window begins before the area.
    const auto add = [&](int texel, int position, double share) {
        const uint32_t weight = Trunc(share * fullWeight);
        if (position >= 1 && position <= pixelCount && weight > 0)
            taps.push_back({texel, position - 1, weight});
    };
    for (int texel = 0; texel < window.count; ++texel) {
        const double from = 1 + ratio * (window.first - window.start) + ratio * texel;
        const double to = from + ratio;
        if (Trunc(from) == Trunc(to)) {
            add(texel, Trunc(from), ratio);
        } else {
            add(texel, Trunc(from), Trunc(to) - from);
            add(texel, Trunc(to), to - Trunc(to));
        }
    }
    std::ranges::stable_sort(taps, {}, &Tap::pixel);
    return taps;
}

/// Each pixel lies between two texels. An area of less than one texel is sampled at its start.
std::vector<Tap> GrowingTaps(const Window& window, int pixelCount, int fullWeight) {
    const double step = pixelCount == 1 ? window.length : std::max(window.length - 1, 0.0) / (pixelCount - 1);
    const auto inWindow = [&](int texel) { return std::clamp(texel - window.first, 0, window.count - 1); };
    std::vector<Tap> taps;
    for (int pixel = 0; pixel < pixelCount; ++pixel) {
        const double position = std::max(window.start + step * pixel, 0.0);
        const int texel = Trunc(position);
        const uint32_t weight = Trunc((1 - (position - texel)) * fullWeight);
        taps.push_back({inWindow(texel), pixel, weight});
        taps.push_back({inWindow(texel + 1), pixel, fullWeight - weight});
    }
    return taps;
}

/// In the order of their pixels.
std::vector<Tap> Taps(const Window& window, int pixelCount, int fullWeight) {
    return (pixelCount <= window.length ? ShrinkingTaps : GrowingTaps)(window, pixelCount, fullWeight);
}

/// A pixel that has been filtered across: two 16-bit sums in each word.
struct Cell {
    uint32_t redBlue = 0;
    uint32_t alphaGreen = 0;
};

/// A pixel that has been filtered both ways, in 65536ths.
struct Sums {
    uint32_t blue = 0;
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t alpha = 0;
};

std::vector<Cell> FilterAcross(const TexelView& source, const Window& columns, const Window& rows,
                               int width) {
    const std::vector<Tap> taps = Taps(columns, width, kWeightAcross);
    std::vector<Cell> cells(static_cast<size_t>(rows.count) * width);
    std::vector<uint32_t> scratch;
    for (int row = 0; row < rows.count; ++row) {
        const auto texels = source.Row(columns.first, rows.first + row, columns.count, scratch);
        Cell* rowCells = &cells[static_cast<size_t>(row) * width];
        for (const auto [texel, pixel, weight] : taps) {
            rowCells[pixel].redBlue += (texels[texel] & 0xFF00FF) * weight;
            rowCells[pixel].alphaGreen += (texels[texel] >> 8 & 0xFF00FF) * weight;
        }
    }
    return cells;
}

LARK_PIXEL_LOOP void Accumulate(std::span<Sums> sums, const Cell* cells, uint32_t weight) {
    for (size_t i = 0; i < sums.size(); ++i) {
        const Cell cell = cells[i];
        sums[i].blue += (cell.redBlue & 0xFFFF) * weight;
        sums[i].red += (cell.redBlue >> 16) * weight;
        sums[i].green += (cell.alphaGreen & 0xFFFF) * weight;
        sums[i].alpha += (cell.alphaGreen >> 16) * weight;
    }
}

uint32_t OverFiltered(uint32_t dest, const Sums& sums) {
    const uint32_t alpha = sums.alpha >> 16;
    const uint32_t rgb = PackArgb(0, sums.red >> 16, sums.green >> 16, sums.blue >> 16);
    return blend::CombinedAlpha(dest, alpha) << 24 |
           (blend::ScaleRgb(rgb, alpha) + blend::ScaleRgb(dest, 256 - alpha));
}

}  // namespace

void MemoryImage::StretchBlt(Image* source, const Rect& destRect, const Rect& sourceRect,
                             const Rect& clipRect, const Color& color, DrawMode mode, bool fastStretch) {
    MemoryImage* picture = UseAsSource(source);
    const auto stretch = GetStretchSourceRect(destRect, clipRect.Intersection(GetRect()), sourceRect);
    if (!picture || !stretch) return;
    if (fastStretch) {
        StretchBltFast(*picture, stretch->destRect, stretch->sourceArea, color, mode);
    } else {
        StretchBltSmooth(*picture, stretch->destRect, stretch->sourceArea);
    }
}

void MemoryImage::StretchBltFast(MemoryImage& source, const Rect& destRect, const RectD& sourceArea,
                                 const Color& color, DrawMode mode) {
    const Canvas canvas(*this);
    const TexelView texels = source.GetTexels();
    if (!canvas.Bounds().Encloses(destRect) || texels.Bounds().IsEmpty()) return;

    const auto stretch = [&](auto rule) { StretchNearest(canvas, destRect, texels, sourceArea, rule); };
    const Ink ink(color);
    if (mode == DrawMode::Normal && color == Color::White) {
        stretch([](uint32_t dest, uint32_t texel) { return blend::OverPacked(dest, texel); });
    } else if (mode == DrawMode::Normal) {
        stretch([ink](uint32_t dest, uint32_t texel) { return OverTinted(dest, texel, ink); });
    } else if (color == Color::White) {
        stretch([](uint32_t dest, uint32_t texel) {
            return blend::AddSaturated(dest, blend::ScaleRgb(texel, AlphaOf(texel)));
        });
    } else {
        stretch([ink](uint32_t dest, uint32_t texel) {
            const uint32_t alpha = AlphaOf(texel) * ink.alpha >> 8;
            return blend::AddSaturated(dest, blend::ScaleRgb(blend::TintRgb(texel, ink), alpha));
        });
    }
}

void MemoryImage::StretchBltSmooth(MemoryImage& source, const Rect& destRect, const RectD& sourceArea) {
    const Canvas canvas(*this);
    const TexelView texels = source.GetTexels();
    const Window columns(sourceArea.x, sourceArea.width, texels.width);
    const Window rows(sourceArea.y, sourceArea.height, texels.height);
    if (!canvas.Bounds().Encloses(destRect) || destRect.IsEmpty() || columns.count <= 0 || rows.count <= 0)
        return;

    const std::vector<Cell> cells = FilterAcross(texels, columns, rows, destRect.width);
    const Window cellRows(rows.start - rows.first, rows.length, rows.count);
    const std::vector<Tap> taps = Taps(cellRows, destRect.height, kWeightDown);
    std::vector<Sums> sums(destRect.width);
    for (auto tap = taps.begin(); tap != taps.end();) {
        const int row = tap->pixel;
        std::ranges::fill(sums, Sums{});
        for (; tap != taps.end() && tap->pixel == row; ++tap) {
            Accumulate(sums, &cells[tap->texel * sums.size()], tap->weight);
        }
        blend::Combine(canvas.At(destRect.x, destRect.y + row), std::span<const Sums>(sums),
                       [](uint32_t dest, const Sums& filtered) { return OverFiltered(dest, filtered); });
    }
}

}  // namespace Lark
