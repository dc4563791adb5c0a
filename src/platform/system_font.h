// The typefaces installed on the system, as a source of metrics and anti-aliased coverage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontDescription {
    std::string face;
    int pixelSize = 0;  ///< The height of the em square.
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// How much of each pixel a line of text covers, from 0 to 255, row after row.
struct TextCoverage {
    int left = 0;  ///< Where the first column lies from the start of the line; a glyph may hang over.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// One face at one size. Safe on any thread.
class SystemFont {
public:
    /// Never null: an unknown face gives the nearest installed one, and a system without any
    /// gives a font of nominal metrics that covers nothing.
    static std::shared_ptr<const SystemFont> Open(const FontDescription& description);

    virtual ~SystemFont() = default;

    [[nodiscard]] virtual int Ascent() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    /// The sum of the characters' advances; there is no kerning.
    [[nodiscard]] virtual int Measure(std::u16string_view text) const = 0;
    /// One line, `Height()` rows tall, with the baseline `Ascent()` rows down.
    [[nodiscard]] virtual TextCoverage Render(std::u16string_view text) const = 0;
};

}  // namespace platform
