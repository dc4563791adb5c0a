#include "display/software/rotation.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "display/software/bilinear.h"
#include "display/software/pixel.h"
#include "display/software/span_check.h"

namespace Lark {
namespace {

constexpr int64_t kOne = 0x10000;

/// One coordinate of the source position along a destination row, in 16.16 fixed point.
struct Track {
    int64_t start;
    int64_t step;

    [[nodiscard]] int64_t At(int64_t column) const { return start + column * step; }
};

struct ColumnRange {
    int64_t first;
    int64_t last;

    /// Keeps the columns at which the track's texel and the one after it lie among `size` texels.
    /// A falling track ends at `fallingEnd`.
    void KeepInside(const Track& track, int size, int64_t fallingEnd) {
        const int64_t limit = size * kOne;
        const bool leftBelow = track.start < 0 && track.step <= 0;
        const bool leftAbove = track.start >= limit - kOne && track.step >= 0;
        if (leftBelow || leftAbove) {
            last = -1;
        } else if (track.step < 0) {
            first = std::max(first, (limit - track.start - 0x27FFF) / track.step);
            last = std::min(last, (fallingEnd - track.start) / track.step);
        } else if (track.step > 0) {
            first = std::max(first, (kOne - track.start) / track.step);
            last = std::min(last, (limit - track.start - 0x17FFF) / track.step);
        }
    }
};

#if LARK_CHECKS_SPANS_WHOLE
/// Under the sanitizers this file is left out of the instrumenting, and what its loops read is checked: here
/// the texels, indices, palette and runs of the source rectangle, once for each drawing, and each position
/// that a loop computes against that rectangle, which is stricter than the memory's own bounds.
void CheckSource(const TexelView& source, const Rect& sourceRect, const uint8_t* alphaRuns) {
    const ptrdiff_t first = source.Offset(sourceRect.x, sourceRect.y);
    const auto count =
        static_cast<size_t>(source.Offset(sourceRect.Right() - 1, sourceRect.Bottom() - 1) + 1 - first);
    if (const uint8_t* indices = source.indices) {
        span_check::Array(indices + first, count, false);
        uint8_t highest = 0;
        for (size_t i = 0; i < count; ++i) highest = std::max(highest, indices[first + i]);
        span_check::Array(source.words, size_t{highest} + 1, false);
    } else {
        span_check::Array(source.words + first, count, false);
    }
    if (alphaRuns) span_check::Array(alphaRuns + first, count, false);
}
#endif

/// The four texels of each sample of a run: top left, top right, bottom left, bottom right.
using Corners = std::array<std::array<uint32_t, SampleRun::kCapacity>, 4>;

template <class Lookup>
void FetchCorners(const TexelView& source, const Rect& sourceRect, Track x, Track y, int count, Lookup texel,
                  Corners& corners) {
    const ptrdiff_t origin = source.Offset(sourceRect.x, sourceRect.y);
    const ptrdiff_t stride = source.width;
    for (int i = 0; i < count; ++i) {
        const ptrdiff_t at = origin + (y.At(i) >> 16) * stride + (x.At(i) >> 16);
        corners[0][i] = texel(at);
        corners[1][i] = texel(at + 1);
        corners[2][i] = texel(at + stride);
        corners[3][i] = texel(at + stride + 1);
    }
}

/// The same for an unturned, unscaled picture, whose samples read two rows of texels, one column further
/// on each time.
template <class Lookup>
LARK_PIXEL_LOOP void FetchRows(const TexelView& source, const Rect& sourceRect, Track x, Track y, int count,
                               Lookup texel, Corners& __restrict corners) {
    const ptrdiff_t upper = source.Offset(sourceRect.x + static_cast<int>(x.start >> 16),
                                          sourceRect.y + static_cast<int>(y.start >> 16));
    const ptrdiff_t lower = upper + source.width;
    for (int i = 0; i < count; ++i) {
        corners[0][i] = texel(upper + i);
        corners[1][i] = texel(upper + i + 1);
        corners[2][i] = texel(lower + i);
        corners[3][i] = texel(lower + i + 1);
    }
}

LARK_PIXEL_LOOP void WeighCorners(const Corners& __restrict corners, Track x, Track y, uint32_t shareScale,
                                  SampleRun& __restrict run) {
    auto positionX = static_cast<uint32_t>(x.start);
    auto positionY = static_cast<uint32_t>(y.start);
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        BilinearSample sample({corners[0][i], corners[1][i], corners[2][i], corners[3][i]}, positionX,
                              positionY);
        sample.ScaleShares(shareScale);
        positionX += static_cast<uint32_t>(x.step);
        positionY += static_cast<uint32_t>(y.step);

        const uint32_t redBlue = sample.Sum(0xFF00FF);
        run.alpha[i] = sample.Alpha();
        run.red[i] = redBlue >> 16;
        run.green[i] = sample.Sum(0xFF00) >> 8;
        run.blue[i] = redBlue & 0xFFFF;
    }
}

/// The same for an unturned, unscaled picture, every sample of which lies as near to each of its texels.
LARK_PIXEL_LOOP void WeighRowCorners(const Corners& __restrict corners, Track x, Track y, uint32_t shareScale,
                                     SampleRun& __restrict run) {
    const std::array<uint32_t, 4> nearness =
        BilinearSample::Nearness(static_cast<uint32_t>(x.start), static_cast<uint32_t>(y.start));
    const int count = run.count;
    const auto weigh = [&](auto scaled) {
        for (int i = 0; i < count; ++i) {
            BilinearSample sample({corners[0][i], corners[1][i], corners[2][i], corners[3][i]}, nearness);
            if constexpr (scaled) sample.ScaleShares(shareScale);

            const uint32_t redBlue = sample.Sum(0xFF00FF);
            run.alpha[i] = sample.Alpha();
            run.red[i] = redBlue >> 16;
            run.green[i] = sample.Sum(0xFF00) >> 8;
            run.blue[i] = redBlue & 0xFFFF;
        }
    };
    // Full shares scale each by 256 / 256.
    if (shareScale == kFullShares) {
        weigh(std::false_type());
    } else {
        weigh(std::true_type());
    }
}

void Sample(const TexelView& source, const Rect& sourceRect, Track x, Track y, uint32_t shareScale,
            SampleRun& run) {
    LARK_CHECK(span_check::Require(run.count >= 0 && run.count <= SampleRun::kCapacity,
                                   "a run of samples beyond its room"));
    LARK_CHECK(span_check::SamplesInside(sourceRect.width, sourceRect.height, x.start, x.step, y.start,
                                         y.step, run.count));
    Corners corners;
    const bool unturned = x.step == kOne && y.step == 0;
    const auto fetch = [&](auto texel) {
        if (unturned) {
            FetchRows(source, sourceRect, x, y, run.count, texel, corners);
        } else {
            FetchCorners(source, sourceRect, x, y, run.count, texel, corners);
        }
    };
    const uint32_t* words = source.words;
    if (const uint8_t* indices = source.indices) {
        fetch([=](ptrdiff_t at) { return words[indices[at]]; });
    } else {
        fetch([=](ptrdiff_t at) { return words[at]; });
    }
    if (unturned) {
        WeighRowCorners(corners, x, y, shareScale, run);
    } else {
        WeighCorners(corners, x, y, shareScale, run);
    }
}

/// Clear stretches shorter than this are sampled with the rest: finding them costs more than they save.
constexpr int kShortestSkip = 16;

/// Calls `sample(from, to)` for the stretches of the columns from `first` to `last` whose samples may show
/// something. Column c samples the texels `origin` + c and the one after it, in the row of `runs` and the
/// row below.
void ForEachVisibleStretch(const TexelView& source, ptrdiff_t origin, const uint8_t* runs, int64_t first,
                           int64_t last, auto sample) {
    const auto alphaAt = [&](ptrdiff_t at) {
        return (source.indices ? source.words[source.indices[at]] : source.words[at]) >> 24;
    };
    const ptrdiff_t below = source.width;
    int64_t start = first;
    for (int64_t column = first; column <= last;) {
        const ptrdiff_t at = origin + column;
        const int run = std::min(runs[at], runs[at + below]);
        if (run >= kShortestSkip && alphaAt(at) == 0 && alphaAt(at + below) == 0) {
            // The samples up to the run's last texel read only clear ones.
            sample(start, column - 1);
            start = std::max(start, column + run - 1);
        }
        column += run;
    }
    sample(start, last);
}

int64_t ToFixed(double value) {
    constexpr double kFarAway = 1e9;
    return static_cast<int64_t>(std::clamp(value, -kFarAway, kFarAway) * kOne);
}

}  // namespace

std::optional<RectD> GetRotatedBltBounds(const Rotation& rotation, const Rect& clipRect) {
    LARK_CHECK(span_check::Read(rotation, clipRect));
    const auto cosine = static_cast<float>(std::cos(rotation.radians));
    const auto sine = static_cast<float>(std::sin(rotation.radians));
    const PointF pivot = rotation.position + rotation.center;
    const PointF size = ToPointF({rotation.sourceRect.width, rotation.sourceRect.height});

    constexpr float kFarAway = 10000000;
    PointF low{kFarAway, kFarAway};
    PointF high{-kFarAway, -kFarAway};
    for (const PointF corner : {PointF{0, 0}, PointF{size.x, 0}, size, PointF{0, size.y}}) {
        const PointF arm = corner - rotation.center;
        const PointF turned{pivot.x + arm.x * cosine + arm.y * sine, pivot.y + arm.y * cosine - arm.x * sine};
        if (!std::isfinite(turned.x) || !std::isfinite(turned.y)) return std::nullopt;
        low = {std::min(low.x, turned.x), std::min(low.y, turned.y)};
        high = {std::max(high.x, turned.x), std::max(high.y, turned.y)};
    }
    const RectD bounds = RectD(low.x, low.y, high.x - low.x, high.y - low.y).Intersection(RectD(clipRect));
    if (bounds.IsEmpty()) return std::nullopt;
    return bounds;
}

void SampleRotated(const TexelView& source, const Rotation& rotation, const RectD& bounds,
                   uint32_t shareScale, const std::function<void(const SampleRun&)>& blend,
                   const uint8_t* alphaRuns) {
    LARK_CHECK(span_check::Read(source, rotation, bounds, blend));
    const auto& [sourceRect, position, center, radians] = rotation;
    if (!source.Bounds().Encloses(sourceRect) || sourceRect.IsEmpty()) return;
    LARK_CHECK(CheckSource(source, sourceRect, alphaRuns));
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const int left = Trunc(bounds.x);
    const float dx = static_cast<float>(left) - center.x - position.x;

    SampleRun run;
    for (int row = 0; row < bounds.height; ++row) {
        run.y = Trunc(bounds.y) + row;
        const float dy = static_cast<float>(run.y) - center.y - position.y;
        const Track x{ToFixed(cosine * dx - sine * dy + center.x), ToFixed(cosine)};
        const Track y{ToFixed(center.y + sine * dx + cosine * dy), ToFixed(sine)};

        ColumnRange columns{0, Trunc(bounds.width - 1)};
        columns.KeepInside(x, sourceRect.width, 0x7FFF);
        columns.KeepInside(y, sourceRect.height, 0);
        const auto sample = [&, &sourceRect = sourceRect](int64_t first, int64_t last) {
            for (int64_t column = first; column <= last; column += run.count) {
                run.x = left + static_cast<int>(column);
                run.count = static_cast<int>(std::min<int64_t>(last - column + 1, SampleRun::kCapacity));
                Sample(source, sourceRect, {x.At(column), x.step}, {y.At(column), y.step}, shareScale, run);
                blend(run);
            }
        };
        if (alphaRuns && x.step == kOne && y.step == 0 && columns.first <= columns.last) {
            // Every sample of the row reads the same two rows of texels, one column further on each time.
            LARK_CHECK(span_check::SamplesInside(sourceRect.width, sourceRect.height, x.At(columns.first),
                                                 x.step, y.At(columns.first), y.step,
                                                 columns.last - columns.first + 1));
            const ptrdiff_t origin = source.Offset(sourceRect.x + static_cast<int>(x.start >> 16),
                                                   sourceRect.y + static_cast<int>(y.start >> 16));
            ForEachVisibleStretch(source, origin, alphaRuns, columns.first, columns.last, sample);
        } else {
            sample(columns.first, columns.last);
        }
    }
}

}  // namespace Lark
