#include "display/ddraw/row_blender.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "display/software/pixel.h"
#include "display/software/span_check.h"

namespace Lark {
namespace {

/// Checks the pixels of a row that a loop writes and the texels that it reads, where they lie and that each
/// stands at an address of its own size, which the sanitizers would do pixel by pixel: the build leaves this
/// file out of their instrumenting, as a sanitized frame would spend most of its time on those checks.
template <class Pixel>
void CheckRow([[maybe_unused]] const std::byte* row, [[maybe_unused]] int x,
              [[maybe_unused]] std::span<const uint32_t> texels) {
    LARK_CHECK(span_check::Array(reinterpret_cast<const Pixel*>(row) + x, texels.size(), true));
    LARK_CHECK(span_check::Array(texels.data(), texels.size(), false));
}

using Tint = RowBlender::Tint;

/// Each rule gives the pixel that results from one texel. None branches on a pixel: both outcomes are
/// computed and one is picked, which lets the compiler work on many pixels at once.
template <class Format>
struct Rules {
    static uint32_t Copy(uint32_t, uint32_t texel, const Tint&) { return texel; }

    static uint32_t CopyVisible(uint32_t under, uint32_t texel, const Tint&) {
        return UnlessZero(AlphaOf(texel), texel, under);
    }

    static uint32_t Straight(uint32_t under, uint32_t texel, const Tint&) {
        const uint32_t alpha = Format::kIs32Bit ? AlphaOf(texel) : AlphaOf(texel) & ~7u;
        return Format::Mix(Format::FromArgb(texel), alpha, under, 256 - alpha);
    }

    static uint32_t Over(uint32_t under, uint32_t texel, const Tint&) {
        return Format::Scale(under, 256 - AlphaOf(texel)) + texel;
    }

    static uint32_t OverGrey(uint32_t under, uint32_t texel, const Tint& tint) {
        return UnlessZero(AlphaOf(texel), Format::Mix(texel, tint.levels[0], under, Kept(texel, tint)),
                          under);
    }

    static uint32_t OverTinted(uint32_t under, uint32_t texel, const Tint& tint) {
        return UnlessZero(AlphaOf(texel), Format::MixChannels(texel, tint.levels, under, Kept(texel, tint)),
                          under);
    }

    static uint32_t OverExact(uint32_t under, uint32_t texel, const Tint&) {
        const uint32_t behind = Format::Sum([=](auto c) { return c.Scale(under, 256 - AlphaOf(texel)); });
        return UnlessZero(AlphaOf(texel), behind + texel, under);
    }

    static uint32_t OverExactTinted(uint32_t under, uint32_t texel, const Tint& tint) {
        const uint32_t alpha = TintedAlpha(texel, tint);
        return UnlessZero(alpha, Format::MixChannels(texel, tint.levels, under, 256 - alpha), under);
    }

    static uint32_t Add(uint32_t under, uint32_t texel, const Tint&) {
        return Format::Sum([=](auto c) { return std::min((under & c.mask) + (texel & c.mask), c.mask); });
    }

    static uint32_t AddTinted(uint32_t under, uint32_t texel, const Tint& tint) {
        return Format::Sum(
            [&](auto c) { return c.Add(under, c.ValueIn(texel) * tint.levels[c.index] >> 8); });
    }

private:
    static uint32_t UnlessZero(uint32_t alpha, uint32_t blended, uint32_t under) {
        const uint32_t hidden = -uint32_t{alpha == 0};
        return (under & hidden) | (blended & ~hidden);
    }

    static uint32_t TintedAlpha(uint32_t texel, const Tint& tint) {
        return Div255(AlphaOf(texel) * tint.alpha);
    }

    /// The weight of what lies under a tinted texel; none where that is opaque.
    static uint32_t Kept(uint32_t texel, const Tint& tint) {
        const uint32_t alpha = TintedAlpha(texel, tint);
        return 256 - alpha - uint32_t{alpha == 255};
    }
};

template <class Pixel, auto rule>
void BlendSpan(Pixel* __restrict pixels, const uint32_t* __restrict texels, size_t count, const Tint& tint) {
    for (size_t i = 0; i < count; ++i) pixels[i] = rule(pixels[i], texels[i], tint);
}

/// Copied whole, a span is checked once by the sanitizers, not pixel by pixel, which costs a sanitized frame
/// much of its time.
template <class Pixel>
void CopySpan(Pixel* __restrict pixels, const uint32_t* __restrict texels, size_t count) {
    if constexpr (sizeof(Pixel) == sizeof(uint32_t)) {
        std::memcpy(pixels, texels, count * sizeof(Pixel));
    } else {
        for (size_t i = 0; i < count; ++i) pixels[i] = static_cast<Pixel>(texels[i]);
    }
}

template <class Pixel, auto rule>
LARK_PIXEL_LOOP void BlendRow(std::byte* row, int x, std::span<const uint32_t> texels, Tint tint) {
    CheckRow<Pixel>(row, x, texels);
    BlendSpan<Pixel, rule>(reinterpret_cast<Pixel*>(row) + x, texels.data(), texels.size(), tint);
}

template <class Pixel>
void CopyRow(std::byte* row, int x, std::span<const uint32_t> texels, Tint /*tint*/) {
    CheckRow<Pixel>(row, x, texels);
    CopySpan(reinterpret_cast<Pixel*>(row) + x, texels.data(), texels.size());
}

/// Blending this many texels, visible or not, costs less than finding out which of them are.
constexpr size_t kBatch = 32;
constexpr uint32_t kOpaque = 255;
/// How many texels the blending loops take at a time.
constexpr size_t kVector = 8;

/// Calls `draw(from, to)` for what lies between the long invisible runs, and `copy(from, to)` for the long
/// opaque runs if that is given. Whether a texel is drawn or left out does not depend on `copy`.
void ForEachVisibleSpan(std::span<const uint32_t> texels, const uint8_t* runs, uint32_t visibleBits,
                        auto draw, auto copy) {
    constexpr bool copies = !std::is_same_v<decltype(copy), std::nullptr_t>;
    const size_t count = texels.size();
    size_t start = 0;
    size_t drawn = 0;
    size_t nextRun = 0;
    const auto drawTo = [&](size_t end) {
        if (drawn < end) draw(drawn, end);
        drawn = std::max(drawn, end);
    };
    for (size_t x = 0; x < count;) {
        const size_t run = runs[x];
        if (run >= kBatch && (texels[x] & visibleBits) == 0) {
            // Going on into the invisible run spares the loop a slow tail of single texels.
            drawTo(std::min(x + (-(x - start) & (kVector - 1)), count));
            start = drawn = x + run;
        } else if constexpr (copies) {
            if (run >= kBatch && AlphaOf(texels[x]) == kOpaque) {
                // The opaque run may have begun where the short run before ended.
                drawTo(nextRun < x && runs[nextRun] > x - nextRun ? nextRun : x);
                const size_t end = std::min(x + run, count);
                copy(drawn, end);
                drawn = end;
            }
        }
        nextRun = x + run;
        x += std::max(run, kBatch);
    }
    drawTo(count);
}

/// With `copiesOpaque`, the rule must give an opaque texel as it is.
template <class Pixel, auto rule, bool copiesOpaque>
LARK_PIXEL_LOOP void BlendVisibleRuns(std::byte* row, int x, std::span<const uint32_t> texels,
                                      const uint8_t* runs, uint32_t visibleBits, Tint tint) {
    CheckRow<Pixel>(row, x, texels);
    LARK_CHECK(span_check::Array(runs, texels.size(), false));
    Pixel* pixels = reinterpret_cast<Pixel*>(row) + x;
    const auto draw = [&](size_t from, size_t to) {
        BlendSpan<Pixel, rule>(pixels + from, texels.data() + from, to - from, tint);
    };
    if constexpr (copiesOpaque) {
        ForEachVisibleSpan(texels, runs, visibleBits, draw, [&](size_t from, size_t to) {
            CopySpan(pixels + from, texels.data() + from, to - from);
        });
    } else {
        ForEachVisibleSpan(texels, runs, visibleBits, draw, nullptr);
    }
}

/// Both loops of one rule.
struct Loops {
    RowBlender::Loop row;
    RowBlender::VisibleLoop visible;
};

template <class Pixel, auto rule, bool copiesOpaque = false>
constexpr Loops kLoops{BlendRow<Pixel, rule>, BlendVisibleRuns<Pixel, rule, copiesOpaque>};

template <class Format>
Loops ChooseLoops(Blend blend, bool isTinted, const Levels& levels) {
    using Pixel = typename Format::Pixel;
    using Rule = Rules<Format>;
    switch (blend) {
        case Blend::Copy: return {CopyRow<Pixel>, BlendVisibleRuns<Pixel, Rule::Copy, false>};
        case Blend::CopyVisible: return kLoops<Pixel, Rule::CopyVisible, true>;
        case Blend::Straight: return kLoops<Pixel, Rule::Straight>;
        case Blend::Add: return isTinted ? kLoops<Pixel, Rule::AddTinted> : kLoops<Pixel, Rule::Add>;
        case Blend::OverExact:
            return isTinted ? kLoops<Pixel, Rule::OverExactTinted> : kLoops<Pixel, Rule::OverExact>;
        case Blend::Over: break;
    }
    // Under an opaque texel Over keeps 1 / 256 of each channel, which is nothing.
    if (!isTinted) return kLoops<Pixel, Rule::Over, true>;
    const bool isGrey = levels[0] == levels[1] && levels[1] == levels[2];
    return isGrey ? kLoops<Pixel, Rule::OverGrey> : kLoops<Pixel, Rule::OverTinted>;
}

}  // namespace

RowBlender::RowBlender(const platform::SurfacePixels& target, Blend blend, const Color& color)
    : target(target), tint{PremultipliedLevelsOf(color), static_cast<uint32_t>(color.alpha)} {
    // What the members were made of, read without the sanitizer's checks.
    LARK_CHECK(span_check::Read(target, color));
    const Loops loops = WithFormat(target.format, [&]<class Format>(Format) {
        return ChooseLoops<Format>(blend, color != Color::White, tint.levels);
    });
    loop = loops.row;
    visibleLoop = loops.visible;
}

}  // namespace Lark
