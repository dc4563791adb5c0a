#include "graphic/box_blur.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "display/software/pixel.h"

namespace graphic {
namespace {

/// A pixel is blurred as its four bytes, each a lane of its own: the channels do not mix, and alpha, which
/// rides along, is set at the end. A sum of up to 21 bytes fits in a lane.
using Lane = uint16_t;
constexpr size_t kLanesPerPixel = 4;

/// Divides by a constant with a multiplication and a shift, exactly for every sum below `kSumLimit`:
/// the multiplier exceeds 2^shift / divisor by less than 1 / sum limit of a unit.
class Divider {
public:
    static constexpr uint32_t kSumLimit = 1 << 13;  // 255 × 21 is the largest sum.

    explicit Divider(int divisor)
        : shift(std::bit_width(kSumLimit * static_cast<uint32_t>(divisor))),
          multiplier(static_cast<uint32_t>(((uint64_t{1} << shift) + divisor - 1) / divisor)) {}

    [[nodiscard]] uint8_t Quotient(Lane sum) const {
        return static_cast<uint8_t>(static_cast<uint32_t>(sum) * multiplier >> shift);
    }

private:
    int shift;
    uint32_t multiplier;
};

/// The row's bytes as lanes, after `pad` lanes of black that stay as they are.
LARK_PIXEL_LOOP void Widen(std::span<const uint8_t> bytes, std::span<Lane> padded, size_t pad) {
    Lane* to = padded.data() + pad;
    for (size_t i = 0; i < bytes.size(); ++i) to[i] = bytes[i];
}

/// Each lane of `to` becomes the sum of the `diameter` pixels' lanes of `padded` from its own on.
LARK_PIXEL_LOOP void SumWindows(std::span<const Lane> padded, std::span<Lane> to, int diameter) {
    for (size_t i = 0; i < to.size(); ++i) to[i] = padded[i];
    for (int pixel = 1; pixel < diameter; ++pixel) {
        const Lane* from = padded.data() + pixel * kLanesPerPixel;
        for (size_t i = 0; i < to.size(); ++i) to[i] = static_cast<Lane>(to[i] + from[i]);
    }
}

// The divider is a copy, so that the compiler sees that writing the bytes does not change it.
LARK_PIXEL_LOOP void Divide(std::span<const Lane> sums, std::span<uint8_t> to, const Divider divider) {
    for (size_t i = 0; i < to.size(); ++i) to[i] = divider.Quotient(sums[i]);
}

LARK_PIXEL_LOOP void Add(std::span<Lane> sums, std::span<const uint8_t> row) {
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = static_cast<Lane>(sums[i] + row[i]);
}

LARK_PIXEL_LOOP void Subtract(std::span<Lane> sums, std::span<const uint8_t> row) {
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = static_cast<Lane>(sums[i] - row[i]);
}

/// The window of each column takes the row that enters it, gives its pixel, and lets go of the row that
/// leaves it.
LARK_PIXEL_LOOP void SlideDown(std::span<Lane> sums, std::span<const uint8_t> entering,
                               std::span<const uint8_t> leaving, std::span<uint8_t> to,
                               const Divider divider) {
    for (size_t i = 0; i < sums.size(); ++i) {
        const auto sum = static_cast<Lane>(sums[i] + entering[i]);
        to[i] = divider.Quotient(sum);
        sums[i] = static_cast<Lane>(sum - leaving[i]);
    }
}

LARK_PIXEL_LOOP void MakeOpaque(std::span<uint32_t> row) {
    for (uint32_t& pixel : row) pixel |= Lark::kAlphaMask;
}

}  // namespace

// Both passes go through memory in row order: the columns keep a running sum each, to which the row that
// enters the window is added and from which the one that leaves it is taken. Only the rows that the column
// windows span are kept blurred along themselves, in a ring, so a blur needs no picture-sized memory: each
// row is blurred along itself before any row at or above it is written.
void BlurAndDarken(std::span<uint32_t> pixels, int width, int height, int radius, int darkening) {
    if (width <= 0 || height <= 0) return;
    const int diameter = 2 * radius + 1;
    const size_t lanes = static_cast<size_t>(width) * kLanesPerPixel;
    const size_t pad = static_cast<size_t>(radius) * kLanesPerPixel;
    const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(pixels.data()), pixels.size_bytes());
    const auto rowBytes = [&](int y) { return bytes.subspan(y * lanes, lanes); };
    std::vector<Lane> padded(lanes + 2 * pad);
    std::vector<Lane> rowSums(lanes);
    std::vector<Lane> sums(lanes);
    std::vector<uint8_t> ring(static_cast<size_t>(diameter) * lanes);
    const auto blurred = [&](int y) {
        return std::span(ring).subspan(static_cast<size_t>(y % diameter) * lanes, lanes);
    };

    const Divider rowDivider(diameter * darkening);
    int rowsBlurred = 0;
    const auto blurRowsThrough = [&](int last) {
        for (; rowsBlurred <= std::min(last, height - 1); ++rowsBlurred) {
            Widen(rowBytes(rowsBlurred), padded, pad);
            SumWindows(padded, rowSums, diameter);
            Divide(rowSums, blurred(rowsBlurred), rowDivider);
        }
    };

    const Divider columnDivider(diameter);
    blurRowsThrough(radius - 1);
    for (int y = 0; y < std::min(radius, height); ++y) Add(sums, blurred(y));
    for (int y = 0; y < height; ++y) {
        blurRowsThrough(y + radius);
        const std::span<uint8_t> to = rowBytes(y);
        if (y + radius < height && y >= radius) {
            SlideDown(sums, blurred(y + radius), blurred(y - radius), to, columnDivider);
        } else {
            if (y + radius < height) Add(sums, blurred(y + radius));
            Divide(sums, to, columnDivider);
            if (y >= radius) Subtract(sums, blurred(y - radius));
        }
        MakeOpaque(pixels.subspan(static_cast<size_t>(y) * width, width));
    }
}

}  // namespace graphic
