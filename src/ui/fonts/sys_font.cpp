#include "ui/fonts/sys_font.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "display/ddraw/dd_image.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "platform/system_font.h"

namespace Lark {
namespace {

// The play area is counted in pixels of its own, so the desktop's resolution has no say.
constexpr double kDotsPerInch = 96;
constexpr double kPointsPerInch = 72;

/// Lays the coverage, in one colour, over a picture whose pixels are not premultiplied.
void Strike(MemoryImage& picture, const platform::TextCoverage& line, Point at, const Color& color) {
    const Rect area = picture.GetRect().Intersection({at.x, at.y, line.width, line.height});
    uint32_t* pixels = picture.GetBits();
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const int above = line.pixels[(y - at.y) * line.width + x - at.x];
            if (above == 0) continue;
            uint32_t& pixel = pixels[y * picture.width + x];
            const Color old(pixel, static_cast<int>(pixel >> 24));
            const int below = old.alpha * (255 - above) / 255;
            const auto mix = [&](int Color::*channel) {
                return (std::clamp(color.*channel, 0, 255) * above + old.*channel * below) / (above + below);
            };
            pixel = Color(mix(&Color::red), mix(&Color::green), mix(&Color::blue), above + below).ToInt();
        }
    }
}

}  // namespace

SysFont::SysFont(std::string_view face, int points, bool bold, bool italic, bool underline)
    : typeface(
          platform::SystemFont::Open({std::string(face), Trunc(points * kDotsPerInch / kPointsPerInch + 0.5),
                                      bold, italic, underline})) {
    ascent = typeface->Ascent();
    height = typeface->Height();
}

std::unique_ptr<Font> SysFont::Duplicate() const {
    auto copy = std::make_unique<SysFont>(*this);
    copy->shadow = false;
    copy->doubleStrike = false;
    return copy;
}

int SysFont::StringWidth(std::u16string_view text) {
    return typeface->Measure(text);
}

void SysFont::DrawString(Graphics* g, int x, int y, std::u16string_view text, const Color& color,
                         const Rect& clipRect) {
    if (!g->HasDestination()) return;
    const platform::TextCoverage line = typeface->Render(text);
    if (line.width == 0) return;

    // A surface gets all the ink; for other images the text is cut to its measured size.
    const bool onSurface = dynamic_cast<DDImage*>(g->destination) != nullptr;
    const Rect area =
        onSurface ? Rect(line.left, 0, line.width + 2, height + 1) : Rect(0, 0, StringWidth(text), height);

    MemoryImage picture;
    picture.Create(area.width, area.height);
    const auto strike = [&](int offset, const Color& strikeColor) {
        const Point at{line.left - area.x + offset, offset};
        Strike(picture, line, at, strikeColor);
        if (doubleStrike) Strike(picture, line, at + Point{1, 0}, strikeColor);
    };
    if (shadow) strike(1, Color::Black);
    strike(0, color);
    picture.MarkBitsChanged();
    picture.SetDrawHint(true);

    if (onSurface) {
        Graphics surface(g->destination);
        surface.IntersectClipRect(clipRect);
        surface.DrawImage(&picture, Trunc(x + g->translationX) + area.x,
                          Trunc(y - ascent + 1 + g->translationY));
    } else {
        g->DrawImage(&picture, x, y - ascent);
    }
}

}  // namespace Lark
