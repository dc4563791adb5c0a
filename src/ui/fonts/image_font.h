// A bitmap font: the layers of a descriptor file that apply at one point size, scale and set of tags.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/font.h"
#include "ui/fonts/active_font_layer.h"

namespace Lark {

class FontData;
class FontHost;

/// Copies are cheap: they share the descriptor's data and pictures, also across threads. One font
/// object is used by one thread at a time.
///
/// After a change of point size, scale or tags the metrics keep their values until the font is
/// next prepared, which measuring and drawing do.
class ImageFont : public Font {
public:
    /// A font that is not loaded: it measures 0 and draws nothing.
    ImageFont();
    /// Not loaded when the file is missing or one of its commands fails; the host is shown the latter.
    ImageFont(FontHost& host, const std::string& descriptorPath);

    [[nodiscard]] bool IsLoaded() const;

    int StringWidth(std::u16string_view text) override;
    int CharWidth(char16_t character) override;
    int CharAdvanceKerned(char16_t character, char16_t previous) override;
    /// Only the context's own clip applies.
    void DrawString(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                    const Rect& clipRect) override;
    /// Draws one piece for each character and layer, at most `GlyphQueue::kCapacity`, and returns the
    /// width laid out. `drawnAreas`, when given, is set to the pieces' rectangles.
    int DrawStringLayered(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                          std::vector<Rect>* drawnAreas = nullptr);
    [[nodiscard]] std::unique_ptr<Font> Duplicate() const override;

    void SetPointSize(int size);
    [[nodiscard]] int GetPointSize() const { return pointSize; }
    [[nodiscard]] int GetDefaultPointSize() const;
    void SetScale(double factor);
    /// For a font that draws only these characters: a scaled size then scales their glyphs alone, and
    /// the other characters draw nothing. Measuring is the same for all.
    void LimitGlyphs(std::u16string_view characters);

    /// Tags switch layers on and off; they ignore case. False when nothing changed.
    bool AddTag(std::string_view tag);
    bool RemoveTag(std::string_view tag);
    [[nodiscard]] bool HasTag(std::string_view tag) const;

    /// The text of one of the descriptor's definitions; empty when there is none.
    [[nodiscard]] std::u16string LookupDefine(std::u16string_view name) const;

    /// Brings the active layers and the metrics up to date.
    void Prepare();

private:
    void BuildActiveLayers();

    std::shared_ptr<const FontData> data;
    int pointSize = 0;
    double scale = 1.0;
    std::optional<std::u16string> glyphLimit;
    std::vector<std::string> tags;
    bool activeLayersValid = false;
    std::vector<ActiveFontLayer> activeLayers;
};

}  // namespace Lark
