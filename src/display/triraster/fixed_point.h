// The rasterizer's 16.16 arithmetic. Sums and products wrap, as they do on very thin triangles.
#pragma once

#include <cstdint>

namespace Lark {

/// The largest whole number that is not above `value`, still in 16.16.
constexpr int32_t TriRaster_FixedFloor(int32_t value) {
    return value & ~0xFFFF;
}

namespace triraster {

constexpr int32_t kFixedOne = 0x10000;
constexpr int32_t kFixedHalf = 0x8000;

constexpr int32_t Sum(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}

constexpr int32_t Difference(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

constexpr int32_t Product(int32_t a, int32_t b) {
    return static_cast<int32_t>((int64_t{a} * b) >> 16);
}

/// The first row or column at or after `value`.
constexpr int Ceiling(int32_t value) {
    return Sum(value, kFixedOne - 1) >> 16;
}

/// The nearest row or column.
constexpr int Nearest(int32_t value) {
    return Sum(value, kFixedHalf) >> 16;
}

/// Divides many values by one non-zero length, through its reciprocal in 32.32.
class Divisor {
public:
    explicit constexpr Divisor(int32_t length) : reciprocal((int64_t{1} << 48) / length) {}

    [[nodiscard]] constexpr int32_t Divide(int64_t value) const {
        return static_cast<int32_t>((static_cast<uint64_t>(value) * static_cast<uint64_t>(reciprocal)) >> 32);
    }

private:
    int64_t reciprocal;
};

}  // namespace triraster
}  // namespace Lark
