// The glyphs of one font layer, found by their 16-bit character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/geometry.h"

namespace Lark {

struct GlyphRecord {
    Rect rect;      ///< Where the glyph lies in the layer's picture.
    Point offset;   ///< From the pen and the layer's ascent line to the rectangle's corner.
    int width = 0;  ///< How far the pen moves on.
    int order = 0;  ///< Lower orders are drawn first.
};

/// A sparse table with one page for each high byte in use. Characters without a glyph share record 0,
/// which stays empty.
class GlyphTable {
public:
    GlyphRecord& GetOrCreate(char16_t character);

    /// The character's place in `Records()`.
    [[nodiscard]] size_t NumberOf(char16_t character) const {
        return pages[index[character / kPageSize]][character % kPageSize];
    }
    [[nodiscard]] const GlyphRecord& Get(char16_t character) const { return records[NumberOf(character)]; }
    [[nodiscard]] std::span<const GlyphRecord> Records() const { return records; }

private:
    static constexpr size_t kPageSize = 256;
    using Page = std::array<uint32_t, kPageSize>;

    std::vector<GlyphRecord> records = std::vector<GlyphRecord>(1);
    std::vector<Page> pages = std::vector<Page>(1);
    Page index{};
};

}  // namespace Lark
