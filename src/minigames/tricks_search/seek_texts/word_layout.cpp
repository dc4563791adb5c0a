#include "minigames/tricks_search/seek_texts/word_layout.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"

namespace {

constexpr size_t kCodeLength = 8;

/// The length of the doubled caret, colour code, word or single character that the text begins with.
size_t TokenLength(std::u16string_view text) {
    if (text.starts_with(u"^^")) return 2;
    if (text.size() > 1 && text.front() == u'^') return std::min(kCodeLength, text.size());
    return std::max<size_t>(std::ranges::find_if_not(text, Lark::IsLetterOrDigit) - text.begin(), 1);
}

void ForEachToken(std::u16string_view text, const auto& visit) {
    while (!text.empty()) {
        const size_t length = TokenLength(text);
        visit(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::u16string WithoutCodes(std::u16string_view text) {
    std::u16string plain;
    ForEachToken(text, [&plain](std::u16string_view token) {
        if (token.front() != u'^') plain += token;
        if (token == u"^^" || token == u"^") plain += u'^';
    });
    return plain;
}

/// Takes the first line off a text without codes.
std::u16string_view TakeLine(Lark::Font& font, std::u16string_view& text, int wrapWidth) {
    const auto cut = [&text](size_t end, size_t next) {
        const std::u16string_view line = text.substr(0, end);
        text.remove_prefix(std::min(next, text.size()));
        return line;
    };
    std::optional<size_t> lastSpace;
    int width = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n') return cut(at, at + 1);
        if (text[at] == u' ') lastSpace = at;
        width += font.CharAdvanceKerned(text[at], at > 0 ? text[at - 1] : 0);
        if (width <= wrapWidth) continue;
        if (lastSpace) return cut(*lastSpace, text.find_first_not_of(u' ', *lastSpace));
        return cut(std::max<size_t>(at, 1), std::max<size_t>(at, 1));
    }
    return cut(text.size(), text.size());
}

int Indent(int slack, int justification) {
    if (justification == Lark::kJustifyCenter) return slack / 2;
    return justification == Lark::kJustifyRight ? slack : 0;
}

}  // namespace

WordBoxMap LayOutWords(Lark::Font& font, std::u16string_view text, const Lark::Rect& box, int justification) {
    const std::u16string plain = WithoutCodes(text);
    WordBoxMap words;
    int top = box.y;
    for (std::u16string_view rest = plain; !rest.empty(); top += font.GetLineSpacing()) {
        const std::u16string_view line = TakeLine(font, rest, box.width);
        const int left = box.x + Indent(box.width - font.StringWidth(line), justification);
        const auto xOf = [&](auto place) { return left + font.StringWidth({line.begin(), place}); };
        for (auto end = line.begin();;) {
            const auto start = std::find_if(end, line.end(), Lark::IsLetterOrDigit);
            if (start == line.end()) break;
            end = std::find_if_not(start, line.end(), Lark::IsLetterOrDigit);
            words[Lark::WideToLower({start, end})].emplace_back(xOf(start), top, xOf(end) - xOf(start),
                                                                font.GetLineSpacing());
        }
    }
    return words;
}

std::u16string ColourWord(std::u16string_view text, std::u16string_view word, const Lark::Color& color) {
    const std::u16string sought = Lark::WideToLower(word);
    const std::u16string code =
        Lark::Utf8ToWide(Lark::FormatString("^%02X%02X%02X^", color.red, color.green, color.blue));
    std::u16string result;
    ForEachToken(text, [&](std::u16string_view token) {
        const bool matches = Lark::WideToLower(token) == sought;
        result += matches ? code + std::u16string(token) + u"^oldclr^" : std::u16string(token);
    });
    return result;
}
