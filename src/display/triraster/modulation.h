// The second stage of a filler: tinting texels, and deciding which pixels to skip, blend or replace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "display/software/blend.h"
#include "display/triraster/fixed_point.h"
#include "display/triraster/fragment.h"
#include "display/triraster/triangle_walk.h"

namespace Lark::triraster {

/// An alpha up to this is too faint to draw.
constexpr uint32_t kFaintAlpha = 8;
/// From this weight on a colour is not worth blending.
constexpr uint32_t kSolidAlpha = 240;

/// The interpolated colour as it moves along a span, in 8.16.
class ColorCursor {
public:
    ColorCursor(const Interpolants& at, const Interpolants& step) : at(at), step(step) {}

    /// Rounding can carry an interpolant a little past the colours of the vertices.
    [[nodiscard]] TriRaster_Color Precise() const {
        const auto inRange = [](int32_t value) -> uint32_t { return std::min(std::max(value, 0), 0xFFFFFF); };
        return {inRange(at.a), inRange(at.r), inRange(at.g), inRange(at.b)};
    }

    [[nodiscard]] TriRaster_Color Whole() const {
        const auto [alpha, red, green, blue] = Precise();
        return {alpha >> 16, red >> 16, green >> 16, blue >> 16};
    }

    void Advance() {
        at.a = Sum(at.a, step.a);
        at.r = Sum(at.r, step.r);
        at.g = Sum(at.g, step.g);
        at.b = Sum(at.b, step.b);
    }

private:
    Interpolants at;
    Interpolants step;
};

// A tint gives the factors, in 256ths, by which a texel's channels are multiplied.

struct NoTint {
    static TriRaster_Color Factors(const TriRaster_Color&, const ColorCursor&) {
        return {256, 256, 256, 256};
    }
};

struct GlobalTint {
    static TriRaster_Color Factors(const TriRaster_Color& global, const ColorCursor&) { return global; }
};

struct VertexTint {
    static TriRaster_Color Factors(const TriRaster_Color&, const ColorCursor& cursor) {
        return cursor.Whole();
    }
};

/// Turns texels into fragments. With `kPremultiplied` their colour is already multiplied by their alpha.
template <class Tint, bool kPremultiplied>
struct TexelModulation {
    LARK_PIXEL_LOOP static void Apply(std::span<uint32_t> batch, TriRaster_Color global, ColorCursor cursor) {
        for (uint32_t& word : batch) {
            word = Modulate(word, Tint::Factors(global, cursor));
            cursor.Advance();
        }
    }

    static uint32_t Modulate(uint32_t texel, const TriRaster_Color& tint) {
        const uint32_t weight = AlphaOf(texel) * tint.alpha >> 8;
        const uint32_t tinted = Rgb(RedOf(texel) * tint.red >> 8, GreenOf(texel) * tint.green >> 8,
                                    BlueOf(texel) * tint.blue >> 8);
        const uint32_t color = kPremultiplied ? blend::ScaleRgb(tinted, tint.alpha) : tinted;
        const uint32_t weighted = kPremultiplied ? color : blend::ScaleRgb(color, weight);
        const uint32_t drawn = weight >= kSolidAlpha ? Fragment(kOpaque, color) : Fragment(weight, weighted);
        return AlphaOf(texel) <= kFaintAlpha ? Fragment(kUntouched, 0) : drawn;
    }
};

/// Makes fragments from the vertex colours alone. With `kKeepsFractions` red is weighted with all sixteen
/// bits of its fraction and green with eight.
template <bool kKeepsFractions>
struct VertexShading {
    LARK_PIXEL_LOOP static void Apply(std::span<uint32_t> batch, TriRaster_Color, ColorCursor cursor) {
        for (uint32_t& word : batch) {
            word = Shade(cursor.Precise());
            cursor.Advance();
        }
    }

    static uint32_t Shade(const TriRaster_Color& precise) {
        const auto [alpha, red, green, blue] = precise;
        const uint32_t weight = alpha >> 16;
        const uint32_t color = Rgb(red >> 16, green >> 16, blue >> 16);
        const uint32_t weighted =
            kKeepsFractions ? Rgb(red * weight >> 24, (green >> 8) * weight >> 16, (blue >> 16) * weight >> 8)
                            : blend::ScaleRgb(color, weight);
        const uint32_t drawn =
            alpha > kSolidAlpha << 16 ? Fragment(kOpaque, color) : Fragment(weight, weighted);
        return alpha <= kFaintAlpha << 16 ? Fragment(kUntouched, 0) : drawn;
    }
};

}  // namespace Lark::triraster
