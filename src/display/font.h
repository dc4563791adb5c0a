// The interface through which all text is measured and drawn.
#pragma once

#include <memory>
#include <string_view>

#include "base/refs.h"
#include "display/color.h"
#include "display/geometry.h"

namespace Lark {

class Graphics;

/// Text is UTF-16 inside a font; the forms that end in A take UTF-8. All sizes are in pixels.
class Font : public refs::basic_counted {
public:
    Font() = default;
    Font(const Font&) = default;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] virtual int GetAscent() const { return ascent; }
    [[nodiscard]] virtual int GetTopPadding() const { return ascentPadding; }
    [[nodiscard]] virtual int GetDescent() const { return height - ascent; }
    [[nodiscard]] virtual int GetHeight() const { return height; }
    [[nodiscard]] virtual int GetLineGapAdjust() const { return lineSpacingOffset; }
    /// The distance between the baselines of consecutive lines.
    [[nodiscard]] virtual int GetLineSpacing() const { return height + lineSpacingOffset; }

    virtual int StringWidthA(std::string_view text);
    virtual int StringWidth(std::u16string_view text);
    virtual int CharWidth(char16_t character);
    virtual int CharAdvanceKerned(char16_t character, char16_t previous);

    /// (x, y) is the left end of the baseline.
    virtual void DrawString(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                            const Rect& clipRect);
    virtual void DrawStringA(Graphics* g, int x, int y, std::string_view text, const Color& color,
                             const Rect& clipRect);

    [[nodiscard]] virtual std::unique_ptr<Font> Duplicate() const = 0;

protected:
    int ascent = 0;
    int ascentPadding = 0;
    int height = 0;
    int lineSpacingOffset = 0;
};

}  // namespace Lark
