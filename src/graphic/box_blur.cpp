#include "graphic/box_blur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

#include "display/software/pixel.h"
#include "platform/thread.h"

namespace graphic {
namespace {

/// A pixel is blurred as its four bytes, each a lane of its own: the channels do not mix, and alpha, which
/// rides along, is set at the end. A sum of up to 21 bytes fits in a lane.
using Lane = uint16_t;
constexpr size_t kLanesPerPixel = 4;

/// Divides by a constant with a multiplication and a shift, exactly for every sum below `kSumLimit`:
/// the multiplier exceeds 2^shift / divisor by less than 1 / sum limit of a unit. The multiplier lies
/// between 2^13 and 2^14 and the shift is at least 14, so that the product is the high half of a 16-bit
/// multiplication of the sum, times 4, followed by a shift of 16-bit lanes.
class Divider {
public:
    static constexpr uint32_t kSumLimit = 1 << 13;  // 255 × 21 is the largest sum.

    explicit Divider(int divisor)
        : shift(std::bit_width(kSumLimit * static_cast<uint32_t>(divisor))),
          multiplier(static_cast<Lane>(((uint64_t{1} << shift) + divisor - 1) / divisor)),
          lowShift(static_cast<Lane>(shift - kHighHalf + kSumHeadroom)) {}

    [[nodiscard]] uint8_t Quotient(Lane sum) const {
        const auto scaled = static_cast<uint32_t>(static_cast<Lane>(sum << kSumHeadroom));
        const auto high = static_cast<Lane>(scaled * multiplier >> kHighHalf);
        return static_cast<uint8_t>(high >> lowShift);
    }

private:
    static constexpr int kHighHalf = 16;
    /// A sum below 2^13 still fits a lane when it is multiplied by 4.
    static constexpr int kSumHeadroom = 2;

    int shift;
    Lane multiplier;
    Lane lowShift;
};

/// Each byte of `to` becomes the sum of the window's pixels' bytes of `padded` from its own on, divided. The
/// window is given as the offsets of its pixels, so that its sum is added up in registers.
template <size_t... kPixels>
LARK_PIXEL_LOOP void SumAndDivideWindows(std::span<const uint8_t> padded, std::span<uint8_t> to,
                                         const Divider divider, std::index_sequence<kPixels...> /*window*/) {
    const uint8_t* from = padded.data();
    for (size_t i = 0; i < to.size(); ++i) {
        const auto sum = static_cast<Lane>((Lane{0} + ... + Lane{from[i + kPixels * kLanesPerPixel]}));
        to[i] = divider.Quotient(sum);
    }
}

/// The same for a window of any width.
LARK_PIXEL_LOOP void SumAndDivideWideWindows(std::span<const uint8_t> padded, std::span<uint8_t> to,
                                             const Divider divider, int diameter) {
    for (size_t i = 0; i < to.size(); ++i) {
        Lane sum = 0;
        for (int pixel = 0; pixel < diameter; ++pixel)
            sum = static_cast<Lane>(sum + padded[i + static_cast<size_t>(pixel) * kLanesPerPixel]);
        to[i] = divider.Quotient(sum);
    }
}

using RowPass = void (*)(std::span<const uint8_t>, std::span<uint8_t>, Divider, int);

template <int kRadius>
void SumAndDivideRow(std::span<const uint8_t> padded, std::span<uint8_t> to, Divider divider,
                     int /*diameter*/) {
    SumAndDivideWindows(padded, to, divider, std::make_index_sequence<2 * kRadius + 1>());
}

/// The passes for the radii that screens use, by radius; a wider one adds its window up in a loop.
constexpr int kUnrolledRadii = 11;
template <int... kRadii>
constexpr std::array<RowPass, sizeof...(kRadii)> MakeRowPasses(std::integer_sequence<int, kRadii...>) {
    return {&SumAndDivideRow<kRadii>...};
}
constexpr auto kRowPasses = MakeRowPasses(std::make_integer_sequence<int, kUnrolledRadii>());

RowPass RowPassFor(int radius) {
    return radius < kUnrolledRadii ? kRowPasses[static_cast<size_t>(radius)] : &SumAndDivideWideWindows;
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

/// The rows of the picture that one band of the blur reads: its own, which it overwrites as it goes, and
/// copies of those of its neighbours within the window's reach, which they overwrite meanwhile.
class BandSource {
public:
    BandSource(std::span<uint8_t> bytes, size_t lanes, int first, int end, std::span<const uint8_t> above,
               std::span<const uint8_t> below)
        : bytes(bytes), lanes(lanes), first(first), end(end), above(above), below(below) {}

    [[nodiscard]] std::span<uint8_t> Own(int y) const { return bytes.subspan(y * lanes, lanes); }

    [[nodiscard]] std::span<const uint8_t> Row(int y) const {
        if (y >= end) return below.subspan((y - end) * lanes, lanes);
        if (y >= first) return Own(y);
        return above.subspan(above.size() - (first - y) * lanes, lanes);
    }

private:
    std::span<uint8_t> bytes;
    size_t lanes;
    int first;
    int end;
    std::span<const uint8_t> above;
    std::span<const uint8_t> below;
};

// Both passes go through memory in row order: the columns keep a running sum each, to which the row that
// enters the window is added and from which the one that leaves it is taken. Only the rows that the column
// windows span are kept blurred along themselves, in a ring, so a band needs no picture-sized memory: each
// row is blurred along itself before any row at or above it is written.
void BlurBand(const BandSource& source, std::span<uint32_t> pixels, int width, int height, int first, int end,
              int radius, int darkening) {
    const int diameter = 2 * radius + 1;
    const size_t lanes = static_cast<size_t>(width) * kLanesPerPixel;
    const size_t pad = static_cast<size_t>(radius) * kLanesPerPixel;
    std::vector<uint8_t> padded(lanes + 2 * pad);
    std::vector<Lane> sums(lanes);
    std::vector<uint8_t> ring(static_cast<size_t>(diameter) * lanes);
    const auto blurred = [&](int y) {
        return std::span(ring).subspan(static_cast<size_t>(y % diameter) * lanes, lanes);
    };

    const Divider rowDivider(diameter * darkening);
    const RowPass rowPass = RowPassFor(radius);
    int rowsBlurred = std::max(first - radius, 0);
    const auto blurRowsThrough = [&](int last) {
        for (; rowsBlurred <= std::min(last, height - 1); ++rowsBlurred) {
            std::ranges::copy(source.Row(rowsBlurred), padded.begin() + static_cast<std::ptrdiff_t>(pad));
            rowPass(padded, blurred(rowsBlurred), rowDivider, diameter);
        }
    };

    const Divider columnDivider(diameter);
    blurRowsThrough(first + radius - 1);
    for (int y = std::max(first - radius, 0); y < std::min(first + radius, height); ++y)
        Add(sums, blurred(y));
    for (int y = first; y < end; ++y) {
        blurRowsThrough(y + radius);
        const std::span<uint8_t> to = source.Own(y);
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

/// A screen's blur is shared out in bands between the calling thread and a few more. A band is no less high
/// than this, so that copying its neighbours' rows and starting its thread stay small beside its work.
constexpr int kBands = 4;
constexpr int kShortestBand = 64;

}  // namespace

void BlurAndDarken(std::span<uint32_t> pixels, int width, int height, int radius, int darkening) {
    if (width <= 0 || height <= 0) return;
    const size_t lanes = static_cast<size_t>(width) * kLanesPerPixel;
    const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(pixels.data()), pixels.size_bytes());
    const int bands = std::clamp(height / std::max(kShortestBand, 2 * radius + 1), 1, kBands);
    std::vector<int> starts;
    for (int band = 0; band <= bands; ++band) starts.push_back(height * band / bands);

    // Around each border, the rows that the bands on both sides read before either writes them.
    std::vector<std::vector<uint8_t>> borders;
    for (int band = 1; band < bands; ++band) {
        const int from = std::max(starts[band] - radius, 0);
        const int to = std::min(starts[band] + radius, height);
        const auto rows = bytes.subspan(from * lanes, (to - from) * lanes);
        borders.emplace_back(rows.begin(), rows.end());
    }
    const auto sourceOf = [&](int band) {
        std::span<const uint8_t> above;
        std::span<const uint8_t> below;
        if (band > 0) {
            const std::span<const uint8_t> border = borders[band - 1];
            above = border.first(std::min(starts[band], radius) * lanes);
        }
        if (band + 1 < bands) {
            const std::span<const uint8_t> border = borders[band];
            below = border.subspan(std::min(starts[band + 1], radius) * lanes);
        }
        return BandSource(bytes, lanes, starts[band], starts[band + 1], above, below);
    };
    const auto blur = [&](int band) {
        BlurBand(sourceOf(band), pixels, width, height, starts[band], starts[band + 1], radius, darkening);
    };

    std::vector<platform::Thread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back([&blur, band] { blur(band); });
    blur(0);
    for (platform::Thread& helper : helpers) helper.Join();
}

}  // namespace graphic
