#include "shell/forms/text_box.h"

#include <algorithm>

#include "base/text.h"
#include "display/font.h"
#include "platform/keys.h"
#include "shell/forms/control_look.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

constexpr int kMargin = 3;
constexpr int kRowsPerNotch = 3;
constexpr char kPasteCharacter = 'V' - 'A' + 1;

}  // namespace

TextBox::TextBox(const Rect& place, Kind boxKind, Font& textFont, std::string_view utf8Text)
    : kind(boxKind), font(textFont) {
    ResizeTo(place);
    acceptsFocus = kind != Kind::Label;
    if (kind != Kind::Label) {
        scrollbar.ResizeWithButtons(width - kScrollbarBreadth - 1, 1, kScrollbarBreadth, height - 2);
        AddWidget(&scrollbar);
    }
    const int wholeLinesShown = (height - 2 * kMargin) / font.GetHeight();
    scrollbar.SetPageSize(wholeLinesShown);
    SetText(utf8Text);
}

void TextBox::SetText(std::string_view utf8Text) {
    Replace(0, text.size(), Utf8ToWide(utf8Text));
    MoveCursor(0);
}

std::string TextBox::GetText() const {
    std::string result;
    for (const char character : WideToUtf8(text)) {
        if (character == '\n') result += '\r';
        result += character;
    }
    return result;
}

void TextBox::TakeFocus() {
    widgetManager->SetFocus(this);
}

/// A line breaks after its last blank or, without one, where it is full.
void TextBox::Wrap() {
    const int room = width - 2 * kMargin - scrollbar.width;
    lines = {{0, 0}};
    int used = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\n') {
            lines.push_back({index + 1, 0});
            used = 0;
            continue;
        }
        used += WidthOf(index, 1);
        if (Line& line = lines.back(); used > room && line.length > 0) {
            const size_t blank = std::u16string_view(text).substr(line.start, line.length).rfind(' ');
            if (blank != std::u16string_view::npos) line.length = blank + 1;
            const size_t start = line.start + line.length;
            lines.push_back({start, index - start});
            used = WidthOf(start, index + 1 - start);
        }
        ++lines.back().length;
    }
    scrollbar.SetMaxValue(static_cast<double>(lines.size()));
}

int TextBox::WidthOf(size_t start, size_t length) const {
    return font.StringWidth(std::u16string_view(text).substr(start, length));
}

int TextBox::CursorRow() const {
    return static_cast<int>(std::ranges::upper_bound(lines, cursor, {}, &Line::start) - lines.begin()) - 1;
}

int TextBox::CursorOffset() const {
    const size_t start = lines[CursorRow()].start;
    return WidthOf(start, cursor - start);
}

size_t TextBox::IndexAt(int row, int offset) const {
    const auto [start, length] = lines[std::clamp<int>(row, 0, std::ssize(lines) - 1)];
    size_t count = 0;
    while (count < length && WidthOf(start, count) + WidthOf(start + count, 1) / 2 < offset) ++count;
    return start + count;
}

void TextBox::Replace(size_t start, size_t length, std::u16string insertion) {
    std::erase(insertion, '\r');
    text.erase(start, length);
    insertion.resize(std::min(insertion.size(), maxChars - std::min(maxChars, text.size())));
    text.insert(start, insertion);
    Wrap();
    MoveCursor(start + insertion.size());
}

void TextBox::MoveCursor(size_t index) {
    cursor = std::min(index, text.size());
    const double row = CursorRow();
    scrollbar.SetValue(std::min(row, std::max(scrollbar.value, row + 1 - scrollbar.pageSize)));
}

void TextBox::Draw(Graphics* g) {
    if (kind != Kind::Label) {
        g->SetColor(Color::White);
        g->FillRect(0, 0, width, height);
        DrawControlEdge(g, width, height);
    }
    g->SetFont(&font);
    g->SetColor(Color::Black);
    const int first = Trunc(scrollbar.value);
    const int end = std::min<int>(first + Trunc(scrollbar.pageSize), std::ssize(lines));
    for (int row = first; row < end; ++row) {
        const int top = kMargin + (row - first) * font.GetHeight();
        g->DrawString(std::u16string_view(text).substr(lines[row].start, lines[row].length), kMargin,
                      top + font.GetAscent());
        if (kind == Kind::Editable && hasFocus && row == CursorRow()) {
            g->FillRect(kMargin + CursorOffset(), top, 1, font.GetHeight());
        }
    }
}

void TextBox::OnKeyChar(char character) {
    if (kind != Kind::Editable) return;
    const auto insert = [this](const std::string& typed) {
        Replace(cursor, 0, MultiByteToWide(typed, CodePage::Ansi));
    };
    if (character == kPasteCharacter) return insert(WidgetHost::Current()->GetClipboardText());
    if (character == '\r') return insert("\n");
    if (static_cast<unsigned char>(character) >= ' ') insert({character});
}

void TextBox::OnKeyDown(int key) {
    const bool editable = kind == Kind::Editable;
    const auto moveRows = [&](int rows) {
        if (!editable) return scrollbar.SetValue(scrollbar.value + rows);
        MoveCursor(IndexAt(CursorRow() + rows, CursorOffset()));
    };
    switch (key) {
        case platform::kKeyUp: return moveRows(-1);
        case platform::kKeyDown: return moveRows(1);
        case platform::kKeyPageUp: return moveRows(-Trunc(scrollbar.pageSize));
        case platform::kKeyPageDown: return moveRows(Trunc(scrollbar.pageSize));
        default: break;
    }
    if (!editable) return;
    const size_t previous = std::max<size_t>(cursor, 1) - 1;
    switch (key) {
        case platform::kKeyLeft: return MoveCursor(previous);
        case platform::kKeyRight: return MoveCursor(cursor + 1);
        case platform::kKeyHome: return MoveCursor(IndexAt(CursorRow(), 0));
        case platform::kKeyEnd: return MoveCursor(IndexAt(CursorRow(), width));
        case platform::kKeyBackspace: return Replace(previous, cursor - previous, {});
        case platform::kKeyDelete: return Replace(cursor, 1, {});
        default: break;
    }
}

void TextBox::OnMouseDownButton(int atX, int atY, MouseButton /*button*/, int /*clickCount*/) {
    MoveCursor(IndexAt(Trunc(scrollbar.value) + (atY - kMargin) / font.GetHeight(), atX - kMargin));
}

void TextBox::OnMouseWheel(int delta) {
    scrollbar.SetValue(scrollbar.value - delta * kRowsPerNotch);
}

}  // namespace Lark
