#include "platform/system_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

constexpr int kLargestPixelSize = 1024;
constexpr int kSubpixels = 64;  // FreeType counts in 64ths of a pixel.

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
using Library = std::unique_ptr<FT_LibraryRec_, FreeWith<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, FreeWith<FT_Done_Face>>;
using Pattern = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;

int PixelsRoundedUp(FT_Pos length) {
    return static_cast<int>((length + kSubpixels - 1) / kSubpixels);
}

/// Opens the face in the file at the description's size, or gives null.
Face OpenFace(FT_Library library, const char* file, int index, const FontDescription& description) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, file, index, &opened) != 0) return nullptr;
    Face face(opened);
    if (FT_Set_Pixel_Sizes(opened, 0, description.pixelSize) != 0) return nullptr;
    return face;
}

/// A face that the game's packages install, for a system where the font configuration finds none.
Face OpenInstalledFace(FT_Library library, const FontDescription& description) {
    const std::string folder = "/usr/share/fonts/truetype/dejavu/";
    return OpenFace(library, (folder + (description.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).c_str(),
                    0, description);
}

/// The installed outline face that is nearest to the description, or null.
Face OpenNearestFace(FT_Library library, const FontDescription& description) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(description.face.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, description.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, description.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return OpenInstalledFace(library, description);
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    Face face = OpenFace(library, reinterpret_cast<const char*>(file), index, description);
    return face ? std::move(face) : OpenInstalledFace(library, description);
}

/// Takes one code point off the front of the text; a lone surrogate stands for itself.
char32_t TakeCodePoint(std::u16string_view& text) {
    const bool isPair = text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
    const char32_t code = isPair ? 0x10000 + ((text[0] & 0x3FF) << 10) + (text[1] & 0x3FF) : text[0];
    text.remove_prefix(isPair ? 2 : 1);
    return code;
}

class OutlineFont final : public SystemFont {
public:
    explicit OutlineFont(FontDescription wanted)
        : description(std::move(wanted)), ascent(description.pixelSize), height(ascent + ascent / 4) {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) return;
        library.reset(started);
        face = OpenNearestFace(started, description);
        if (!face) return;

        const FT_Size_Metrics& metrics = face->size->metrics;
        ascent = PixelsRoundedUp(metrics.ascender);
        height = ascent + PixelsRoundedUp(-metrics.descender);
        underlineRow = ascent + PixelsRoundedUp(-FT_MulFix(face->underline_position, metrics.y_scale));
        underlineRows = PixelsRoundedUp(FT_MulFix(face->underline_thickness, metrics.y_scale));
    }

    int Ascent() const override { return ascent; }
    int Height() const override { return height; }

    int Measure(std::u16string_view text) const override {
        const std::scoped_lock lock(mutex);
        int width = 0;
        while (!text.empty()) width += GlyphFor(TakeCodePoint(text)).advance;
        return width;
    }

    TextCoverage Render(std::u16string_view text) const override {
        const std::scoped_lock lock(mutex);
        std::vector<std::pair<const Glyph*, int>> placed;
        int pen = 0;
        int left = 0;
        int right = 0;
        while (!text.empty()) {
            const Glyph& glyph = GlyphFor(TakeCodePoint(text));
            const int x = pen + glyph.ink.left;
            placed.emplace_back(&glyph, x);
            pen += glyph.advance;
            left = std::min(left, x);
            right = std::max({right, pen, x + glyph.ink.width});
        }

        TextCoverage line{left, right - left, height};
        line.pixels.resize(static_cast<size_t>(line.width) * height);
        for (const auto& [glyph, x] : placed) Stamp(line, glyph->ink, x - left, ascent - glyph->top);
        if (description.underline && face) Underline(line, pen);
        return line;
    }

private:
    struct Glyph {
        TextCoverage ink;
        int top = 0;  // Rows of ink above the baseline.
        int advance = 0;
    };

    const Glyph& GlyphFor(char32_t code) const {
        const auto [entry, isNew] = glyphs.try_emplace(code);
        if (isNew) entry->second = Rasterize(code);
        return entry->second;
    }

    Glyph Rasterize(char32_t code) const {
        if (!face || code < U' ' || FT_Load_Char(face.get(), code, FT_LOAD_NO_BITMAP) != 0) return {};
        FT_GlyphSlot slot = face->glyph;
        if (description.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD)) FT_GlyphSlot_Embolden(slot);
        if (description.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC)) FT_GlyphSlot_Oblique(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph glyph{{slot->bitmap_left, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                    slot->bitmap_top,
                    static_cast<int>((slot->advance.x + kSubpixels / 2) / kSubpixels)};
        for (int y = 0; y < glyph.ink.height; ++y) {
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            glyph.ink.pixels.insert(glyph.ink.pixels.end(), row, row + bitmap.width);
        }
        return glyph;
    }

    static void Stamp(TextCoverage& line, const TextCoverage& ink, int left, int top) {
        for (int y = std::max(0, -top); y < std::min(ink.height, line.height - top); ++y) {
            for (int x = 0; x < ink.width; ++x) {
                uint8_t& pixel = line.pixels[static_cast<size_t>(top + y) * line.width + left + x];
                pixel = static_cast<uint8_t>(std::min(255, pixel + ink.pixels[y * ink.width + x]));
            }
        }
    }

    void Underline(TextCoverage& line, int length) const {
        const int rows = std::clamp(underlineRows, 1, height);
        const int top = std::clamp(underlineRow, 0, height - rows);
        for (int y = top; y < top + rows; ++y) {
            std::fill_n(line.pixels.begin() + static_cast<ptrdiff_t>(y) * line.width - line.left, length,
                        255);
        }
    }

    FontDescription description;
    int ascent;
    int height;
    int underlineRow = 0;
    int underlineRows = 0;
    Library library;  // One for each font, since a library is not safe on several threads.
    Face face;
    mutable std::mutex mutex;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace

std::shared_ptr<const SystemFont> SystemFont::Open(const FontDescription& description) {
    // Every widget asks for its default font, so a face stays open, with its glyphs, once it is.
    using Key = std::tuple<std::string, int, bool, bool, bool>;
    static std::mutex mutex;
    // Bounded by the faces and sizes that are asked for, each with the glyphs of the characters it drew.
    static std::map<Key, std::shared_ptr<const SystemFont>> opened;

    FontDescription wanted = description;
    wanted.pixelSize = std::clamp(wanted.pixelSize, 1, kLargestPixelSize);
    const std::scoped_lock lock(mutex);
    auto& font = opened[{wanted.face, wanted.pixelSize, wanted.bold, wanted.italic, wanted.underline}];
    if (!font) font = std::make_shared<OutlineFont>(std::move(wanted));
    return font;
}

}  // namespace platform
