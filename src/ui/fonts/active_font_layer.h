// A layer of a bitmap font, made ready for one point size and scale.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "display/geometry.h"

namespace Lark {

class Image;
struct FontDataLayer;

class ActiveFontLayer {
public:
    /// Scales the glyphs into a picture of their own unless the layer's picture has the right size. Given
    /// `characters`, only their glyphs are scaled, and the others then draw nothing.
    ActiveFontLayer(const FontDataLayer& baseLayer, int pointSize, double scale,
                    std::optional<std::u16string_view> characters = std::nullopt);

    [[nodiscard]] const FontDataLayer& Base() const { return *base; }
    /// The picture to draw glyphs from; null when the layer has none.
    [[nodiscard]] Image* GetImage() const;
    /// Where the character lies in that picture.
    [[nodiscard]] Rect GlyphRect(char16_t character) const;

    /// One of the layer's lengths in pixels at this size, truncated.
    [[nodiscard]] int Scaled(double length) const;
    /// The character's own advance.
    [[nodiscard]] int Width(char16_t character) const;
    /// The spacing and kerning between two neighbours; 0 when either is 0, the edge of the text.
    [[nodiscard]] int Gap(char16_t left, char16_t right) const;

private:
    struct ScaledGlyphs;

    [[nodiscard]] std::shared_ptr<const ScaledGlyphs> ScaleGlyphs(
        double scale, std::optional<std::u16string_view> characters) const;

    const FontDataLayer* base;
    double ratio;
    std::shared_ptr<const ScaledGlyphs> scaled;  ///< Never changes, so the font's copies share it.
};

}  // namespace Lark
