#include "graphic/box_blur.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "display/software/pixel.h"

namespace graphic {
namespace {

/// The three channels of a sum of pixels, 16 bits each: a sum of up to 257 pixels cannot carry over.
using ChannelSums = uint64_t;

constexpr ChannelSums Spread(uint32_t pixel) {
    return (pixel & 0xFF) | (pixel & 0xFF00) << 8 | static_cast<ChannelSums>(pixel & 0xFF0000) << 16;
}

/// Divides by a constant with a multiplication and a shift, exactly for every sum below `kSumLimit`:
/// the multiplier exceeds 2^shift / divisor by less than 1 / sum limit of a unit.
class Divider {
public:
    static constexpr uint32_t kSumLimit = 1 << 13;  // 255 × 21 is the largest sum.

    explicit Divider(int divisor)
        : shift(std::bit_width(kSumLimit * static_cast<uint32_t>(divisor))),
          multiplier(static_cast<uint32_t>(((uint64_t{1} << shift) + divisor - 1) / divisor)) {}

    /// The quotients of the three sums, as an opaque pixel.
    [[nodiscard]] uint32_t Opaque(ChannelSums sums) const {
        const auto quotient = [&](ChannelSums sum) {
            return static_cast<uint32_t>(sum) * multiplier >> shift;
        };
        return 0xFF000000 | quotient(sums >> 32) << 16 | quotient(sums >> 16 & 0xFFFF) << 8 |
               quotient(sums & 0xFFFF);
    }

private:
    int shift;
    uint32_t multiplier;
};

LARK_PIXEL_LOOP void SpreadRow(std::span<const uint32_t> row, std::span<ChannelSums> to) {
    for (size_t x = 0; x < to.size(); ++x) to[x] = Spread(row[x]);
}

/// Each of the row's sums becomes the sum of the row's window about it.
void SumWindows(std::span<const ChannelSums> row, std::span<ChannelSums> to, int radius) {
    const int width = static_cast<int>(row.size());
    // Where the window enters the row, where it lies inside, and where it leaves it.
    const int entered = std::min(radius + 1, width);
    const int inside = std::max(width - radius, entered);
    ChannelSums sums = 0;
    for (int x = 0; x < std::min(radius, width); ++x) sums += row[x];
    int x = 0;
    for (; x < entered; ++x) {
        if (x + radius < width) sums += row[x + radius];
        to[x] = sums;
    }
    for (; x < inside; ++x) {
        sums += row[x + radius] - row[x - radius - 1];
        to[x] = sums;
    }
    for (; x < width; ++x) {
        if (x + radius < width) sums += row[x + radius];
        sums -= row[x - radius - 1];
        to[x] = sums;
    }
}

// The divider is a copy, so that the compiler sees that writing the pixels does not change it.
LARK_PIXEL_LOOP void Divide(std::span<const ChannelSums> sums, std::span<uint32_t> to,
                            const Divider divider) {
    for (size_t x = 0; x < to.size(); ++x) to[x] = divider.Opaque(sums[x]);
}

LARK_PIXEL_LOOP void Add(std::span<ChannelSums> sums, std::span<const uint32_t> row) {
    for (size_t x = 0; x < sums.size(); ++x) sums[x] += Spread(row[x]);
}

LARK_PIXEL_LOOP void Subtract(std::span<ChannelSums> sums, std::span<const uint32_t> row) {
    for (size_t x = 0; x < sums.size(); ++x) sums[x] -= Spread(row[x]);
}

/// The window of each column takes the row that enters it, gives its pixel, and lets go of the row that
/// leaves it.
LARK_PIXEL_LOOP void SlideDown(std::span<ChannelSums> sums, std::span<const uint32_t> entering,
                               std::span<const uint32_t> leaving, std::span<uint32_t> to,
                               const Divider divider) {
    for (size_t x = 0; x < sums.size(); ++x) {
        const ChannelSums sum = sums[x] + Spread(entering[x]);
        to[x] = divider.Opaque(sum);
        sums[x] = sum - Spread(leaving[x]);
    }
}

}  // namespace

// Both passes go through memory in row order: the columns keep a running sum each, to which the row that
// enters the window is added and from which the one that leaves it is taken. Only the rows that the column
// windows span are kept blurred along themselves, in a ring, so a blur needs no picture-sized memory: each
// row is blurred along itself before any row at or above it is written.
void BlurAndDarken(std::span<uint32_t> pixels, int width, int height, int radius, int darkening) {
    if (width <= 0 || height <= 0) return;
    const int diameter = 2 * radius + 1;
    const auto rowWidth = static_cast<size_t>(width);
    std::vector<ChannelSums> sums(rowWidth);
    std::vector<ChannelSums> rowSums(rowWidth);
    std::vector<ChannelSums> spread(rowWidth);
    std::vector<uint32_t> ring(static_cast<size_t>(diameter) * rowWidth);
    const auto blurred = [&](int y) {
        return std::span(ring).subspan(static_cast<size_t>(y % diameter) * rowWidth, rowWidth);
    };

    const Divider rowDivider(diameter * darkening);
    int rowsBlurred = 0;
    const auto blurRowsThrough = [&](int last) {
        for (; rowsBlurred <= std::min(last, height - 1); ++rowsBlurred) {
            SpreadRow(pixels.subspan(rowsBlurred * rowWidth, rowWidth), spread);
            SumWindows(spread, rowSums, radius);
            Divide(rowSums, blurred(rowsBlurred), rowDivider);
        }
    };

    const Divider columnDivider(diameter);
    blurRowsThrough(radius - 1);
    for (int y = 0; y < std::min(radius, height); ++y) Add(sums, blurred(y));
    for (int y = 0; y < height; ++y) {
        blurRowsThrough(y + radius);
        const std::span<uint32_t> to = pixels.subspan(y * rowWidth, rowWidth);
        if (y + radius < height && y >= radius) {
            SlideDown(sums, blurred(y + radius), blurred(y - radius), to, columnDivider);
            continue;
        }
        if (y + radius < height) Add(sums, blurred(y + radius));
        Divide(sums, to, columnDivider);
        if (y >= radius) Subtract(sums, blurred(y - radius));
    }
}

}  // namespace graphic
