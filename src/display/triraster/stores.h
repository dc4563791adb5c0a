// The last stage of a filler: laying fragments over the pixels of each destination format.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "display/software/blend.h"
#include "display/triraster/fragment.h"

namespace Lark::triraster {

/// Straight colour, with an alpha that says how much of the pixel is covered.
struct Argb8888Store {
    using Pixel = uint32_t;

    static uint32_t Pack(uint32_t fragment) { return fragment; }

    static uint32_t Blend(uint32_t pixel, uint32_t fragment) {
        const uint32_t rest = 256 - AlphaOf(fragment);
        const uint32_t coverage = 256 - ((256 - AlphaOf(pixel)) * rest >> 8);
        const uint32_t under = blend::ScaleRgb(pixel, AlphaOf(pixel));

        const auto mix = [=](uint32_t source, uint32_t destination) {
            return std::min(blend::Divide(256 * source + rest * destination, coverage), 255u);
        };
        const uint32_t color = Rgb(mix(RedOf(fragment), RedOf(under)), mix(GreenOf(fragment), GreenOf(under)),
                                   mix(BlueOf(fragment), BlueOf(under)));
        return blend::Select(coverage == 0, 0, (coverage - 1) << 24 | color);
    }
};

struct Rgb888Store {
    using Pixel = uint32_t;

    static uint32_t Pack(uint32_t fragment) { return fragment; }

    /// No channel's sum exceeds 254, so the three are added as one word.
    static uint32_t Blend(uint32_t pixel, uint32_t fragment) {
        return kAlphaMask | (fragment + blend::ScaleRgb(pixel, 255 - AlphaOf(fragment)));
    }
};

/// Five bits each of red and blue, with `kGreenBits` of green between them.
template <int kGreenBits>
struct HighColorStore {
    using Pixel = uint16_t;

    static constexpr int kRedShift = 5 + kGreenBits;
    static constexpr uint32_t kRedAndBlue = 0x1F << kRedShift | 0x1F;
    static constexpr uint32_t kGreen = ((1 << kGreenBits) - 1) << 5;

    static uint32_t Pack(uint32_t fragment) {
        return (RedOf(fragment) >> 3) << kRedShift | (GreenOf(fragment) >> (8 - kGreenBits)) << 5 |
               BlueOf(fragment) >> 3;
    }

    /// The pixel is kept in 32nds. No field's sum carries into the next.
    static uint32_t Blend(uint32_t pixel, uint32_t fragment) {
        const uint32_t kept = (255 - AlphaOf(fragment)) >> 3;
        const auto keep = [=](uint32_t fields) { return ((pixel & fields) * kept >> 5) & fields; };
        return (keep(kRedAndBlue) | keep(kGreen)) + Pack(fragment);
    }
};

using Rgb565Store = HighColorStore<6>;
using Rgb555Store = HighColorStore<5>;

template <class Store>
LARK_PIXEL_LOOP void StoreFragments(std::span<const uint32_t> fragments, typename Store::Pixel* pixels) {
    uint32_t lowestMark = kOpaque;
    uint32_t highestMark = 0;
    for (const uint32_t fragment : fragments) {
        lowestMark = std::min(lowestMark, AlphaOf(fragment));
        highestMark = std::max(highestMark, AlphaOf(fragment));
    }

    // Most of a picture is either solid or empty, and there the destination need not be read.
    if (lowestMark == kUntouched && highestMark == kUntouched) return;
    if (lowestMark == kOpaque) {
        for (size_t i = 0; i < fragments.size(); ++i) pixels[i] = Store::Pack(fragments[i]);
        return;
    }

    for (size_t i = 0; i < fragments.size(); ++i) {
        const uint32_t fragment = fragments[i];
        const uint32_t pixel = pixels[i];
        const uint32_t drawn =
            blend::Select(AlphaOf(fragment) == kOpaque, Store::Pack(fragment), Store::Blend(pixel, fragment));
        pixels[i] = blend::Select(AlphaOf(fragment) == kUntouched, pixel, drawn);
    }
}

}  // namespace Lark::triraster
