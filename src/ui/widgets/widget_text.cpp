// The text and number drawing that every widget has at hand.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"
#include "display/image.h"
#include "ui/widgets/widget.h"

namespace Lark {
namespace {

class ScopedColorCodes {
public:
    explicit ScopedColorCodes(Graphics* g) : g(g), wasOn(std::exchange(g->colorCodes, true)) {}
    ~ScopedColorCodes() { g->colorCodes = wasOn; }

private:
    Graphics* g;
    bool wasOn;
};

}  // namespace

Rect Widget::DrawCenteredLine(Graphics* g, int baseline, std::u16string_view text) const {
    Font* font = g->GetFont();
    if (!font) return {};
    const int textWidth = font->StringWidth(text);
    const int left = (width - textWidth) / 2;
    g->DrawString(text, left, baseline);
    return {left, baseline - font->GetAscent(), textWidth, font->GetHeight()};
}

Rect Widget::DrawCenteredLineA(Graphics* g, int baseline, std::string_view text) const {
    return DrawCenteredLine(g, baseline, Utf8ToWide(text));
}

Rect Widget::DrawCenteredShadowLine(Graphics* g, int baseline, std::u16string_view text, const Color& color,
                                    const Color& shadowColor, Point offset) const {
    Graphics shadow(*g);
    shadow.Translate(offset.x, offset.y);
    shadow.SetColor(shadowColor);
    DrawCenteredLine(&shadow, baseline, text);

    g->SetColor(color);
    const Rect line = DrawCenteredLine(g, baseline, text);
    return {line.x + std::min(offset.x, 0), line.y + std::min(offset.y, 0), line.width + std::abs(offset.x),
            line.height + std::abs(offset.y)};
}

Rect Widget::DrawCenteredShadowLineA(Graphics* g, int baseline, std::string_view text, const Color& color,
                                     const Color& shadowColor, Point offset) const {
    return DrawCenteredShadowLine(g, baseline, Utf8ToWide(text), color, shadowColor, offset);
}

int Widget::DrawTextLine(Graphics* g, std::u16string_view text, int left, int baseline, int lineWidth,
                         int justification, bool draw, int first, int count) {
    const ScopedColorCodes codes(g);
    return g->DrawJustifiedText(text, left, baseline, lineWidth, justification, draw, first, count);
}

int Widget::DrawTextLineA(Graphics* g, std::string_view text, int left, int baseline, int lineWidth,
                          int justification, bool draw, int first, int count) {
    return DrawTextLine(g, Utf8ToWide(text), left, baseline, lineWidth, justification, draw, first, count);
}

int Widget::DrawWrappedText(Graphics* g, const Rect& rect, std::u16string_view text, int lineSpacing,
                            int justification) {
    const ScopedColorCodes codes(g);
    return g->DrawWordWrappedText(text, rect, lineSpacing, justification);
}

int Widget::DrawWrappedTextA(Graphics* g, const Rect& rect, std::string_view text, int lineSpacing,
                             int justification) {
    return DrawWrappedText(g, rect, Utf8ToWide(text), lineSpacing, justification);
}

int Widget::GetWrappedTextHeight(Graphics* g, int lineWidth, std::u16string_view text, int lineSpacing) {
    const ScopedColorCodes codes(g);
    return g->MeasureWordWrappedHeight(text, lineWidth, lineSpacing);
}

int Widget::GetWrappedTextHeightA(Graphics* g, int lineWidth, std::string_view text, int lineSpacing) {
    return GetWrappedTextHeight(g, lineWidth, Utf8ToWide(text), lineSpacing);
}

int Widget::CountDecimalDigits(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

void Widget::DrawDigitStripNumber(Graphics* g, int value, int left, int top, Image* strip, int spacing) {
    if (!strip) return;
    const int celWidth = strip->GetWidth() / 10;
    for (int place = CountDecimalDigits(value) - 1; place >= 0; --place, value /= 10) {
        const int celX = left + place * (celWidth + spacing);
        Graphics cel(*g);
        cel.IntersectClipRect(celX, top, celWidth, strip->GetHeight());
        cel.DrawImage(strip, celX - celWidth * (value % 10), top);
    }
}

}  // namespace Lark
