// A typeface of the operating system: what widgets and overlays write with when given no bitmap font.
#pragma once

#include <memory>
#include <string_view>

#include "display/font.h"

namespace platform {
class SystemFont;
}

namespace Lark {

class SysFont : public Font {
public:
    /// A face that is not installed is replaced by the nearest one that is.
    SysFont(std::string_view face, int points, bool bold = false, bool italic = false,
            bool underline = false);

    int StringWidth(std::u16string_view text) override;
    /// Ignores the colour's alpha. Onto a display surface the text goes one pixel lower, and of the
    /// context only the translation applies; elsewhere it is drawn as an image through the context.
    void DrawString(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                    const Rect& clipRect) override;
    /// The copy has neither shadow nor double strike.
    [[nodiscard]] std::unique_ptr<Font> Duplicate() const override;

    bool shadow = false;        ///< Draws a black copy one pixel right and down, under the text.
    bool doubleStrike = false;  ///< Draws everything again one pixel to the right.

private:
    std::shared_ptr<const platform::SystemFont> typeface;
};

}  // namespace Lark
