// The pixel formats of surfaces as types, so that every drawing loop is written once and compiled
// for each format with its masks and shifts as constants.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "display/color.h"
#include "display/geometry.h"
#include "platform/surface.h"

namespace Lark {

/// Red, green and blue, in this order.
using Levels = std::array<uint32_t, 3>;

constexpr Levels LevelsOf(const Color& color) {
    return {static_cast<uint32_t>(color.red), static_cast<uint32_t>(color.green),
            static_cast<uint32_t>(color.blue)};
}

constexpr Levels PremultipliedLevelsOf(const Color& color) {
    Levels levels = LevelsOf(color);
    for (uint32_t& level : levels) level = level * color.alpha / 255;
    return levels;
}

/// One colour channel of a format.
template <int kPlace, uint32_t kMask>
struct Channel {
    static constexpr int index = kPlace;  ///< In `Levels`.
    static constexpr int argbShift = 16 - 8 * kPlace;
    static constexpr uint32_t mask = kMask;
    static constexpr int shift = std::countr_zero(kMask);
    static constexpr int bits = std::popcount(kMask);

    static constexpr uint32_t ValueIn(uint32_t pixel) { return (pixel & mask) >> shift; }
    /// The pixel's channel times `weight` / 256, left in its place.
    static constexpr uint32_t Scale(uint32_t pixel, uint32_t weight) {
        return (pixel & mask) * weight >> 8 & mask;
    }
    /// The pixel's channel plus `value`, held at the channel's maximum and left in its place.
    static constexpr uint32_t Add(uint32_t pixel, uint32_t value) {
        return std::min(ValueIn(pixel) + value, mask >> shift) << shift;
    }
};

template <platform::PixelFormat kFormat>
struct SurfaceFormat {
    static constexpr platform::PixelLayout kLayout = platform::LayoutOf(kFormat);
    static constexpr bool kIs32Bit = kLayout.bitsPerPixel == 32;
    static constexpr uint32_t kRedBlueMask = kLayout.redMask | kLayout.blueMask;
    using Pixel = std::conditional_t<kIs32Bit, uint32_t, uint16_t>;

    /// The sum of what `rule` gives for each `Channel`.
    static constexpr uint32_t Sum(auto rule) {
        return rule(Channel<0, kLayout.redMask>{}) + rule(Channel<1, kLayout.greenMask>{}) +
               rule(Channel<2, kLayout.blueMask>{});
    }

    static constexpr uint32_t FromArgb(uint32_t argb) {
        return Sum([=](auto c) { return argb >> (c.argbShift + 8 - c.bits) << c.shift & c.mask; });
    }
    /// 0x00RRGGBB.
    static constexpr uint32_t ToRgb(uint32_t pixel) {
        return Sum([=](auto c) { return c.ValueIn(pixel) << (c.argbShift + 8 - c.bits); });
    }
    /// Each channel is its maximum times level / 256, so 255 falls just short of the maximum.
    static constexpr uint32_t FromLevels(const Levels& levels) {
        return Sum([&](auto c) { return c.Scale(c.mask, levels[c.index]); });
    }

    /// (a × weightA + b × weightB) / 256 in each channel, exactly.
    static constexpr uint32_t MixChannels(uint32_t a, const Levels& weightsA, uint32_t b, uint32_t weightB) {
        return Sum([&](auto c) {
            return ((a & c.mask) * weightsA[c.index] + (b & c.mask) * weightB) >> 8 & c.mask;
        });
    }

    /// The same with fewer multiplications. In 16 bits the weights keep only their upper five bits.
    static constexpr uint32_t Mix(uint32_t a, uint32_t weightA, uint32_t b, uint32_t weightB) {
        if constexpr (kIs32Bit) {
            const auto mix = [=](uint32_t mask) {
                return ((a & mask) * weightA + (b & mask) * weightB) >> 8 & mask;
            };
            return mix(kRedBlueMask) + mix(kLayout.greenMask);
        } else {
            return Fold((Spread(a) * (weightA >> 3) + Spread(b) * (weightB >> 3)) >> 5);
        }
    }
    static constexpr uint32_t Scale(uint32_t pixel, uint32_t weight) { return Mix(pixel, weight, 0, 0); }

    /// A 16-bit pixel with its green moved to the upper half, which leaves five spare bits above every
    /// channel: one multiplication then scales all three.
    static constexpr uint32_t Spread(uint32_t pixel) {
        return ((pixel & 0xFFFF) | pixel << 16) & SpreadMask();
    }
    static constexpr uint32_t Fold(uint32_t spread) {
        spread &= SpreadMask();
        return (spread | spread >> 16) & 0xFFFF;
    }

private:
    static constexpr uint32_t SpreadMask() { return kLayout.greenMask << 16 | kRedBlueMask; }
};

/// Calls `use` with a value of the `SurfaceFormat` that a surface has.
auto WithFormat(platform::PixelFormat format, auto use) {
    using enum platform::PixelFormat;
    if (format == Rgb565) return use(SurfaceFormat<Rgb565>{});
    if (format == Rgb555) return use(SurfaceFormat<Rgb555>{});
    return use(SurfaceFormat<Xrgb8888>{});
}

constexpr Rect BoundsOf(const platform::SurfacePixels& target) {
    return {0, 0, target.width, target.height};
}

constexpr platform::PixelRect ToPixelRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace Lark
