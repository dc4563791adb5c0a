#include "display/ddraw/row_blender.h"

#include "display/software/pixel.h"

namespace Lark {
namespace {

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
LARK_PIXEL_LOOP void BlendRow(std::byte* row, int x, std::span<const uint32_t> texels, Tint tint) {
    Pixel* __restrict pixels = reinterpret_cast<Pixel*>(row) + x;
    for (size_t i = 0; i < texels.size(); ++i) pixels[i] = rule(pixels[i], texels[i], tint);
}

template <class Format>
RowBlender::Loop ChooseLoop(Blend blend, bool isTinted, const Levels& levels) {
    using Pixel = typename Format::Pixel;
    using Rule = Rules<Format>;
    switch (blend) {
        case Blend::Copy: return BlendRow<Pixel, Rule::Copy>;
        case Blend::CopyVisible: return BlendRow<Pixel, Rule::CopyVisible>;
        case Blend::Straight: return BlendRow<Pixel, Rule::Straight>;
        case Blend::Add: return isTinted ? BlendRow<Pixel, Rule::AddTinted> : BlendRow<Pixel, Rule::Add>;
        case Blend::OverExact:
            return isTinted ? BlendRow<Pixel, Rule::OverExactTinted> : BlendRow<Pixel, Rule::OverExact>;
        case Blend::Over: break;
    }
    if (!isTinted) return BlendRow<Pixel, Rule::Over>;
    const bool isGrey = levels[0] == levels[1] && levels[1] == levels[2];
    return isGrey ? BlendRow<Pixel, Rule::OverGrey> : BlendRow<Pixel, Rule::OverTinted>;
}

}  // namespace

RowBlender::RowBlender(const platform::SurfacePixels& target, Blend blend, const Color& color)
    : target(target),
      tint{PremultipliedLevelsOf(color), static_cast<uint32_t>(color.alpha)},
      loop(WithFormat(target.format, [&]<class Format>(Format) {
          return ChooseLoop<Format>(blend, color != Color::White, tint.levels);
      })) {}

}  // namespace Lark
