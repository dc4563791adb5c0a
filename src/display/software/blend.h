// The arithmetic of drawing onto ARGB pixels. The rules round differently on purpose: the rounding is
// part of the picture. None of them branches, so that loops over them vectorise, and each leaves the
// destination as it is when the source's alpha is 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/color.h"
#include "display/software/pixel.h"

namespace Lark::blend {

/// A drawing colour whose channels are held to 0..255.
struct Ink {
    explicit Ink(const Color& color)
        : red(ToByte(color.red)),
          green(ToByte(color.green)),
          blue(ToByte(color.blue)),
          alpha(ToByte(color.alpha)) {}

    [[nodiscard]] uint32_t Argb() const { return PackArgb(alpha, red, green, blue); }
    /// The channels multiplied by alpha / 255.
    [[nodiscard]] Ink Premultiplied() const {
        return Ink(Color(Div255(red * alpha), Div255(green * alpha), Div255(blue * alpha), alpha));
    }

    uint32_t red;
    uint32_t green;
    uint32_t blue;
    uint32_t alpha;

private:
    static uint32_t ToByte(int value) { return std::clamp(value, 0, 255); }
};

/// ⌊dividend / divisor⌋, or the dividend when the divisor is 0. Processors divide only floats in
/// parallel, and for a 17-bit dividend and a 9-bit divisor those are exact.
inline uint32_t Divide(uint32_t dividend, uint32_t divisor) {
    const auto toFloat = [](uint32_t value) { return static_cast<float>(static_cast<int32_t>(value)); };
    return static_cast<int32_t>(toFloat(dividend) / toFloat(divisor + (divisor == 0)));
}

inline uint32_t Select(bool condition, uint32_t ifTrue, uint32_t ifFalse) {
    const uint32_t mask = -static_cast<uint32_t>(condition);
    return (ifTrue & mask) | (ifFalse & ~mask);
}

/// Red, green and blue each times factor / 256, the factor being at most 256. The alpha is 0.
inline uint32_t ScaleRgb(uint32_t pixel, uint32_t factor) {
    return ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) | ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
}

/// Each channel times the ink's / 256. The alpha is 0.
inline uint32_t TintRgb(uint32_t pixel, const Ink& ink) {
    return PackArgb(0, RedOf(pixel) * ink.red >> 8, GreenOf(pixel) * ink.green >> 8,
                    BlueOf(pixel) * ink.blue >> 8);
}

/// The alpha of a source laid over a destination.
inline uint32_t CombinedAlpha(uint32_t dest, uint32_t alpha) {
    return AlphaOf(dest) + Div255((255 - AlphaOf(dest)) * alpha);
}

/// The resulting alpha, and the 256ths of the resulting colour that come from the source.
struct OverWeights {
    OverWeights(uint32_t dest, uint32_t sourceAlpha)
        : alpha(CombinedAlpha(dest, sourceAlpha)),
          source(Divide(255 * sourceAlpha, alpha)),
          rest(256 - source) {}

    uint32_t alpha;
    uint32_t source;
    uint32_t rest;
};

/// `weight` / 256 of the source's colour and the rest of the destination's, each channel rounded once.
inline uint32_t Mix(uint32_t dest, uint32_t source, uint32_t weight) {
    const auto mix = [&](uint32_t mask) {
        return ((dest & mask) * (256 - weight) + (source & mask) * weight) >> 8 & mask;
    };
    return mix(0xFF00FF) | mix(0xFF00);
}

/// As `Mix`, but the two parts of blue are rounded separately.
inline uint32_t MixPacked(uint32_t dest, uint32_t source, uint32_t weight) {
    const uint32_t rest = 256 - weight;
    const uint32_t redBlue = ((dest & 0xFF00FF) * rest & 0xFFFFFF00) + (source & 0xFF00FF) * weight;
    const uint32_t green = (dest & 0xFF00) * rest + (source & 0xFF00) * weight;
    return (redBlue >> 8 & 0xFF00FF) | (green >> 8 & 0xFF00);
}

/// Lays a colour with the given alpha over the destination.
inline uint32_t Over(uint32_t dest, uint32_t rgb, uint32_t alpha) {
    const OverWeights weights(dest, alpha);
    return weights.alpha << 24 | Mix(dest, rgb, weights.source);
}

/// Lays a texel over the destination.
inline uint32_t OverPacked(uint32_t dest, uint32_t texel) {
    const OverWeights weights(dest, AlphaOf(texel));
    return weights.alpha << 24 | MixPacked(dest, texel, weights.source);
}

/// Adds red, green and blue up to 255; the destination keeps its alpha.
inline uint32_t AddSaturated(uint32_t dest, uint32_t rgb) {
    const auto add = [&](uint32_t mask) { return std::min((dest & mask) + (rgb & mask), mask); };
    return (dest & kAlphaMask) | add(0xFF0000) | add(0xFF00) | add(0xFF);
}

/// dest[i] = rule(dest[i], i) for a whole row. Rules capture by value, or the compiler must assume
/// that writing a pixel changes them.
template <class Rule>
LARK_PIXEL_LOOP static void Apply(uint32_t* dest, size_t count, const Rule rule) {
    for (size_t i = 0; i < count; ++i) dest[i] = rule(dest[i], i);
}

/// dest[i] = rule(dest[i], source[i]) for a whole row.
template <class T, class Rule>
void Combine(uint32_t* dest, std::span<const T> source, Rule rule) {
    Apply(dest, source.size(),
          [from = source.data(), rule](uint32_t pixel, size_t i) { return rule(pixel, from[i]); });
}

}  // namespace Lark::blend
