// The drawing context's text: colour codes, justification and word wrapping.
#include <algorithm>
#include <string>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"

namespace Lark {
namespace {

constexpr char16_t kCodeMark = u'^';
constexpr int kCodeLength = 8;

uint32_t HexDigit(char16_t character) {
    const auto low = static_cast<char>(character);
    if (low >= '0' && low <= '9') return low - '0';
    if (low >= 'A' && low <= 'F') return low - 'A' + 10;
    if (low >= 'a' && low <= 'f') return low - 'a' + 10;
    return 0;
}

/// 0xRRGGBB from the six characters inside a code.
uint32_t ReadColorCode(std::u16string_view code, const Color& oldColor) {
    if (code.front() == u'o') return code == u"oldclr" ? oldColor.ToInt() : 0;
    uint32_t rgb = 0;
    for (const char16_t digit : code) rgb = rgb << 4 | HexDigit(digit);
    return rgb;
}

/// Breaks one text into lines and draws them.
class WordWrapper {
public:
    WordWrapper(Graphics& g, std::u16string_view text, const Rect& rect, int lineSpacing, int justification,
                int characterLimit, int indent)
        : g(g),
          text(text),
          length(static_cast<int>(text.size())),
          rect(rect),
          lineSpacing(lineSpacing == -1 ? g.font->GetLineSpacing() : lineSpacing),
          justification(justification),
          characterLimit(characterLimit < 0 ? length : characterLimit),
          oldColor(g.GetColor()),
          baseline(g.font->GetAscent() - g.font->GetTopPadding()),
          line{.indent = indent, .width = indent},
          lastLineWidth(indent) {}

    void Draw() {
        for (int at = 0; at < length;) {
            if (IsMarked(at) && text[at + 1] != kCodeMark) {
                at += kCodeLength;
                continue;
            }
            const int next = at + (IsMarked(at) ? 2 : 1);
            Measure(at);
            if (line.width <= rect.width) {
                at = next;
            } else if (line.breakAt ? BreakBetweenWords() : BreakInsideWord(at == line.start ? next : at)) {
                at = line.start;
            } else {
                break;
            }
        }
        DrawLastLine();
        g.SetColor(oldColor);
    }

    [[nodiscard]] int Height() const { return g.font->GetDescent() + baseline - lineSpacing; }
    [[nodiscard]] int WidestLine() const { return widest != 0 ? widest : line.width; }
    [[nodiscard]] int LastLineWidth() const { return lastLineWidth; }

private:
    struct Line {
        int start = 0;
        int indent = 0;
        int width = 0;
        char16_t previous = 0;
        std::optional<int> breakAt;  ///< The latest space or newline.
        int widthAtBreak = 0;
    };

    /// True at a colour code and at a doubled mark.
    [[nodiscard]] bool IsMarked(int at) const {
        return g.colorCodes && text[at] == kCodeMark && at + 1 < length;
    }

    void Measure(int at) {
        lastMeasured = text[at];
        if (lastMeasured == u' ' || lastMeasured == u'\n') {
            line.breakAt = at;
            line.widthAtBreak = line.width;
        }
        if (lastMeasured == u'\n') line.width = rect.width + 1;
        line.width += g.font->CharAdvanceKerned(lastMeasured, line.previous);
        line.previous = lastMeasured;
    }

    /// The two ways of breaking return false when the walk is over.
    bool BreakBetweenWords() {
        const int y = Trunc(g.translationY + static_cast<float>(rect.y + baseline));
        if (y >= g.clipRect.y && y < g.clipRect.Bottom() + lineSpacing) DrawUpTo(*line.breakAt);

        const int reach = line.indent + line.width;
        if (reach < 0) return false;
        const bool setsRecord = reach > furthestReach;
        furthestReach = std::max(furthestReach, reach);

        int next = *line.breakAt + 1;
        while (lastMeasured != u'\n' && next < length && text[next] == u' ') ++next;
        EndLine(setsRecord && line.widthAtBreak == 0 ? reach : line.widthAtBreak);
        line = {.start = next};
        return true;
    }

    bool BreakInsideWord(int end) {
        const int width = DrawUpTo(end);
        if (width < 0) return false;
        lastLineWidth = width;
        furthestReach = std::max(furthestReach, width);
        EndLine(width);
        line = {.start = end};
        return true;
    }

    void DrawLastLine() {
        const bool hasRest = line.start < length;
        if (!hasRest && lastMeasured != u'\n') return;
        const int width = hasRest ? DrawUpTo(length) : 0;
        if (width < 0) return;
        lastLineWidth = width;
        EndLine(width);
    }

    int DrawUpTo(int end) {
        return g.DrawTextSliceClipped(line.start, end - line.start, characterLimit, text,
                                      rect.x + line.indent, rect.y + baseline, rect.width, justification,
                                      oldColor);
    }

    void EndLine(int width) {
        widest = std::max(widest, width);
        baseline += lineSpacing;
    }

    Graphics& g;
    const std::u16string_view text;
    const int length;
    const Rect rect;
    const int lineSpacing;
    const int justification;
    const int characterLimit;
    const Color oldColor;

    int baseline;
    Line line;
    char16_t lastMeasured = 0;
    int furthestReach = 0;  ///< The most that a line measured at the moment it was broken.
    int widest = 0;
    int lastLineWidth;
};

}  // namespace

void Graphics::DrawString(std::string_view text, int x, int y) {
    DrawString(Utf8ToWide(text), x, y);
}

void Graphics::DrawString(std::u16string_view text, int x, int y) {
    // The font gets copies, since it changes this context's own while it draws.
    if (font) font->DrawString(this, x, y, text, Color(color), Rect(clipRect));
}

int Graphics::StringWidth(std::string_view text) const {
    return font ? font->StringWidthA(text) : 0;
}

int Graphics::DrawJustifiedText(std::u16string_view text, int x, int y, int width, int justification,
                                bool draw, int offset, int length, std::optional<Color> oldColor) {
    if (!font) return 0;
    if (!oldColor) oldColor = GetColor();
    if (draw && (justification == kJustifyCenter || justification == kJustifyRight)) {
        const int slack = width - DrawJustifiedText(text, x, y, width, kJustifyLeft, false, offset, length);
        x += justification == kJustifyCenter ? slack / 2 : slack;
    }

    std::u16string_view rest = text.substr(std::min<size_t>(std::max(offset, 0), text.size()));
    if (length >= 0) rest = rest.substr(0, length);

    int advance = 0;
    std::u16string segment;
    const auto flush = [&] {
        if (draw) DrawString(segment, x + advance, y);
        advance += font->StringWidth(segment);
        segment.clear();
    };
    while (!rest.empty()) {
        if (!colorCodes || rest.front() != kCodeMark) {
            segment += rest.front();
            rest.remove_prefix(1);
        } else if (rest.starts_with(u"^^")) {
            segment += kCodeMark;
            rest.remove_prefix(2);
        } else if (rest.size() >= kCodeLength) {
            flush();
            if (draw)
                SetColor(Color(ReadColorCode(rest.substr(1, kCodeLength - 2), *oldColor), GetColor().alpha));
            rest.remove_prefix(kCodeLength);
        } else {
            break;
        }
    }
    flush();
    return advance;
}

int Graphics::DrawJustifiedText(std::string_view text, int x, int y, int width, int justification, bool draw,
                                int offset, int length) {
    return DrawJustifiedText(Utf8ToWide(text), x, y, width, justification, draw, offset, length);
}

int Graphics::DrawTextSliceClipped(int start, int count, int characterLimit, std::u16string_view text, int x,
                                   int y, int width, int justification, const Color& oldColor) {
    if (start + count > characterLimit) {
        count = characterLimit - start;
        if (count <= 0) return -1;
    }
    return DrawJustifiedText(text, x, y, width, justification, true, start, count, oldColor);
}

int Graphics::DrawWordWrappedText(std::u16string_view text, const Rect& rect, int lineSpacing,
                                  int justification, int* widestLine, int characterLimit,
                                  int* lastLineWidth) {
    if (!font) {
        if (widestLine) *widestLine = 0;
        return 0;
    }
    WordWrapper wrapper(*this, text, rect, lineSpacing, justification, characterLimit,
                        lastLineWidth ? *lastLineWidth : 0);
    wrapper.Draw();
    if (widestLine) *widestLine = wrapper.WidestLine();
    if (lastLineWidth) *lastLineWidth = wrapper.LastLineWidth();
    return wrapper.Height();
}

int Graphics::DrawWordWrappedText(std::string_view text, const Rect& rect, int lineSpacing, int justification,
                                  int* widestLine, int characterLimit, int* lastLineWidth) {
    return DrawWordWrappedText(Utf8ToWide(text), rect, lineSpacing, justification, widestLine, characterLimit,
                               lastLineWidth);
}

int Graphics::MeasureWordWrappedHeight(std::u16string_view text, int width, int lineSpacing,
                                       int* widestLine) const {
    Graphics measuring;
    measuring.SetFont(font);
    return measuring.DrawWordWrappedText(text, {0, 0, width, 0}, lineSpacing, kJustifyLeft, widestLine);
}

int Graphics::MeasureWordWrappedHeight(std::string_view text, int width, int lineSpacing,
                                       int* widestLine) const {
    return MeasureWordWrappedHeight(Utf8ToWide(text), width, lineSpacing, widestLine);
}

}  // namespace Lark
