#include "display/font.h"

#include "base/text.h"

namespace Lark {

int Font::StringWidthA(std::string_view text) {
    return StringWidth(Utf8ToWide(text));
}

int Font::StringWidth(std::u16string_view) {
    return 0;
}

int Font::CharWidth(char16_t character) {
    return StringWidth({&character, 1});
}

int Font::CharAdvanceKerned(char16_t character, char16_t) {
    return CharWidth(character);
}

void Font::DrawString(Graphics*, int, int, std::u16string_view, const Color&, const Rect&) {}

void Font::DrawStringA(Graphics* g, int x, int y, std::string_view text, const Color& color,
                       const Rect& clipRect) {
    DrawString(g, x, y, Utf8ToWide(text), color, clipRect);
}

}  // namespace Lark
