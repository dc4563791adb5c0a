// One layer of a bitmap font: a picture of glyphs with its own metrics, colours and conditions.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "display/color.h"
#include "display/shared_image.h"
#include "ui/fonts/glyph_table.h"

namespace Lark {

struct FontDataLayer {
    static constexpr int kNoLimit = -1;

    /// The extra advance of `character` after `previous`; none at the start of a text (`previous` 0).
    [[nodiscard]] int GetKerning(char16_t character, char16_t previous) const;
    /// Whether a font of that size, carrying those upper-cased tags, uses the layer.
    [[nodiscard]] bool AppliesTo(int fontPointSize, std::span<const std::string> tags) const;
    /// The colour in which the layer draws text of the given colour.
    [[nodiscard]] Color Shade(const Color& textColor) const;

    std::vector<std::string> requiredTags;
    std::vector<std::string> excludedTags;
    int minPointSize = kNoLimit;
    int maxPointSize = kNoLimit;

    SharedImageHandle image;
    int pointSize = 0;  ///< The size at which the picture was drawn; 0 suits every size.
    GlyphTable glyphs;
    std::map<std::pair<char16_t, char16_t>, int> kerning;  ///< By previous character and character.
    Point offset;
    int spacing = 0;

    Color colorMultiplier{255, 255, 255, 255};
    Color colorAddend{0, 0, 0, 0};
    std::optional<DrawMode> drawMode;  ///< None keeps the drawing context's.
    int baseOrder = 0;

    int ascent = 0;
    int ascentPadding = 0;
    int height = 0;  ///< 0 stands for `imageMapHeight`.
    int imageMapHeight = 0;
    int lineSpacingOffset = 0;
};

}  // namespace Lark
