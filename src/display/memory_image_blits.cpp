// A memory image's blits that keep the picture's size and direction.
#include <algorithm>
#include <cstring>
#include <vector>

#include "display/memory_image.h"
#include "display/software/blend.h"
#include "display/software/canvas.h"
#include "display/software/texel_view.h"

namespace Lark {
namespace {

using blend::Ink;
using blend::OverWeights;

/// A source rectangle and the place where it lands.
struct Blit {
    const Canvas& canvas;
    Point at;
    TexelView source;
    Rect sourceRect;

    /// Calls `draw(dest, texels, sourceY)` from the top down.
    template <class Draw>
    void ForEachRow(Draw draw) const {
        const Rect destRect(at.x, at.y, sourceRect.width, sourceRect.height);
        if (!canvas.Bounds().Encloses(destRect) || !source.Bounds().Encloses(sourceRect)) return;
        std::vector<uint32_t> scratch;
        for (int row = 0; row < sourceRect.height; ++row) {
            const int sourceY = sourceRect.y + row;
            draw(canvas.At(at.x, at.y + row), source.Row(sourceRect.x, sourceY, sourceRect.width, scratch),
                 sourceY);
        }
    }

    template <class Rule>
    void Combine(Rule rule) const {
        ForEachRow([&](uint32_t* dest, std::span<const uint32_t> texels, int) {
            blend::Combine(dest, texels, rule);
        });
    }
};

uint32_t OntoOpaque(uint32_t dest, uint32_t texel) {
    const uint32_t alpha = AlphaOf(texel);
    const uint32_t mixed = kAlphaMask | blend::MixPacked(dest, texel, alpha);
    return blend::Select(alpha == 0, dest, blend::Select(alpha == 255, texel, mixed));
}

/// Long transparent runs are skipped and long opaque ones copied. Everything else is blended a block
/// at a time, which costs less than following short runs. A picture found opaque is copied whole, and
/// needs no runs.
void BltOntoOpaque(const Blit& blit, MemoryImage& source) {
    constexpr size_t kBlock = 32;
    source.UpdateAlphaFlags();
    if (!source.alphaModeForced && !source.hasAlpha && !source.hasTransparency) {
        return blit.ForEachRow([](uint32_t* dest, std::span<const uint32_t> texels, int) {
            std::memmove(dest, texels.data(), texels.size_bytes());
        });
    }
    const uint8_t* alphaRuns = source.GetAlphaRunLengths();
    blit.ForEachRow([&](uint32_t* dest, std::span<const uint32_t> texels, int sourceY) {
        const uint8_t* runs = alphaRuns + blit.source.Offset(blit.sourceRect.x, sourceY);
        for (size_t x = 0; x < texels.size();) {
            const size_t count = std::min(std::max<size_t>(runs[x], kBlock), texels.size() - x);
            const bool isOneRun = count <= runs[x];
            const uint32_t alpha = AlphaOf(texels[x]);
            if (isOneRun && alpha == 255) {
                std::memmove(dest + x, &texels[x], count * sizeof(uint32_t));
            } else if (!isOneRun || alpha != 0) {
                blend::Combine(dest + x, texels.subspan(x, count),
                               [](uint32_t pixel, uint32_t texel) { return OntoOpaque(pixel, texel); });
            }
            x += count;
        }
    });
}

uint32_t OverGrey(uint32_t dest, uint32_t texel, uint32_t grey, uint32_t inkAlpha) {
    const OverWeights weights(dest, Div255(AlphaOf(texel) * inkAlpha));
    const uint32_t redBlue = blend::MixPacked(dest, blend::ScaleRgb(texel, grey), weights.source) & 0xFF00FF;
    const uint32_t green = (GreenOf(texel) * weights.source * grey + (dest & 0xFF00) * weights.rest) >> 16;
    return weights.alpha << 24 | redBlue | green << 8;
}

uint32_t OverColored(uint32_t dest, uint32_t texel, const Ink& ink) {
    const OverWeights weights(dest, Div255(AlphaOf(texel) * ink.alpha));
    const auto tinted = [&](uint32_t value, uint32_t tint) { return value * weights.source * tint; };
    return PackArgb(weights.alpha, (tinted(RedOf(texel), ink.red) + 256 * RedOf(dest) * weights.rest) >> 16,
                    (tinted(GreenOf(texel), ink.green) + 256 * GreenOf(dest) * weights.rest) >> 16,
                    (tinted(BlueOf(texel), ink.blue) >> 16) + (BlueOf(dest) * weights.rest >> 8));
}

/// `OverPacked` of an opaque texel, which covers any destination whole and weighs 255: the same pixel without
/// a division.
uint32_t OpaqueOverPacked(uint32_t dest, uint32_t texel) {
    return kAlphaMask | blend::MixPacked(dest, texel, 255);
}

/// `OverPacked` onto an opaque pixel, which stays opaque and takes the texel's alpha as its weight.
uint32_t OverOpaquePacked(uint32_t dest, uint32_t texel) {
    return kAlphaMask | blend::MixPacked(dest, texel, AlphaOf(texel));
}

LARK_PIXEL_LOOP bool AreOpaque(std::span<const uint32_t> pixels) {
    uint32_t alpha = kAlphaMask;
    for (const uint32_t pixel : pixels) alpha &= pixel;
    return alpha == kAlphaMask;
}

/// `OverPacked` a row at a time, without its division in the rows that are opaque already.
void BltOver(const Blit& blit) {
    blit.ForEachRow([](uint32_t* dest, std::span<const uint32_t> texels, int) {
        if (AreOpaque({dest, texels.size()})) {
            blend::Combine(dest, texels,
                           [](uint32_t pixel, uint32_t texel) { return OverOpaquePacked(pixel, texel); });
        } else {
            blend::Combine(dest, texels,
                           [](uint32_t pixel, uint32_t texel) { return blend::OverPacked(pixel, texel); });
        }
    });
}

bool IsFoundOpaque(MemoryImage& picture) {
    picture.UpdateAlphaFlags();
    return !picture.alphaModeForced && !picture.hasAlpha && !picture.hasTransparency;
}

void BltNormal(const Blit& blit, MemoryImage& source, const Color& color) {
    const Ink ink(color);
    if (color == Color::White && IsFoundOpaque(source)) {
        blit.Combine([](uint32_t dest, uint32_t texel) { return OpaqueOverPacked(dest, texel); });
    } else if (color == Color::White) {
        BltOver(blit);
    } else if (ink.red == ink.green && ink.green == ink.blue) {
        blit.Combine(
            [ink](uint32_t dest, uint32_t texel) { return OverGrey(dest, texel, ink.red, ink.alpha); });
    } else {
        blit.Combine([ink](uint32_t dest, uint32_t texel) { return OverColored(dest, texel, ink); });
    }
}

template <class Light>
void AddLight(const Blit& blit, Light lightOf) {
    blit.Combine(
        [lightOf](uint32_t dest, uint32_t texel) { return blend::AddSaturated(dest, lightOf(texel)); });
}

/// Without `sourceHasAlpha` even transparent texels add their colour.
void BltAdditive(const Blit& blit, const Color& color, bool sourceHasAlpha) {
    const Ink ink = Ink(color).Premultiplied();
    if (color == Color::White && sourceHasAlpha) {
        AddLight(blit, [](uint32_t texel) { return blend::ScaleRgb(texel, AlphaOf(texel)); });
    } else if (color == Color::White) {
        AddLight(blit, [](uint32_t texel) { return texel; });
    } else if (sourceHasAlpha) {
        AddLight(blit, [ink](uint32_t texel) {
            const uint32_t alpha = AlphaOf(texel);
            return PackArgb(0, RedOf(texel) * ink.red * alpha >> 16, GreenOf(texel) * ink.green * alpha >> 16,
                            (BlueOf(texel) * ink.blue >> 8) * alpha >> 8);
        });
    } else {
        AddLight(blit, [ink](uint32_t texel) { return blend::TintRgb(texel, ink); });
    }
}

}  // namespace

void MemoryImage::Blt(Image* source, int x, int y, const Rect& sourceRect, const Color& color,
                      DrawMode mode) {
    MemoryImage* picture = UseAsSource(source);
    if (!picture || (mode != DrawMode::Normal && mode != DrawMode::Additive)) return;
    const Canvas canvas(*this);
    const Blit blit{canvas, {x, y}, picture->GetTexels(), sourceRect};
    if (mode == DrawMode::Additive) {
        BltAdditive(blit, color, picture->hasAlpha);
    } else if (!hasAlpha && !hasTransparency && color == Color::White) {
        BltOntoOpaque(blit, *picture);
    } else {
        BltNormal(blit, *picture, color);
    }
}

}  // namespace Lark
