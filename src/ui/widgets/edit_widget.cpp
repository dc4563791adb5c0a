// The edit field's text, mouse handling and drawing. Its keys are in edit_widget_keys.cpp.

#include "ui/widgets/edit_widget.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/text.h"
#include "display/font.h"
#include "display/graphics.h"
#include "ui/widgets/plain_look.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

constexpr std::array<int, 3> kDefaultColors[] = {
    {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}};
constexpr int kDefaultFontPoints = 10;
constexpr int kMargin = 4;
constexpr int kCursorWidth = 2;
constexpr int kBigScrollStep = 10;

}  // namespace

EditWidget::EditWidget(EditListener* listener) : listener(listener) {
    SetColorsRGB(kDefaultColors);
}

EditWidget::~EditWidget() = default;

void EditWidget::SetFontWithWidthCheck(Font* newFont, Font* widthCheckFont) {
    font = newFont ? newFont->Duplicate() : nullptr;
    widthCheckFonts.clear();
    if (widthCheckFont) widthCheckFonts.push_back({widthCheckFont->Duplicate()});
}

void EditWidget::EnsureFont() {
    EnsureDefaultFont(font, kDefaultFontPoints);
}

void EditWidget::SetText(std::u16string_view newText, bool leftPosToZero) {
    text = newText;
    cursorPos = Length();
    hilitePos = 0;
    if (leftPosToZero) {
        leftPos = 0;
    } else {
        ScrollToCursor(true);
    }
    Invalidate();
}

void EditWidget::SetTextA(std::string_view utf8, bool leftPosToZero) {
    SetText(Utf8ToWide(utf8), leftPosToZero);
}

std::string EditWidget::GetTextUtf8() const {
    return WideToUtf8(text);
}

int EditWidget::Length() const {
    return static_cast<int>(text.size());
}

bool EditWidget::HasSelection() const {
    return hilitePos != kNoSelection && hilitePos != cursorPos;
}

bool EditWidget::IsWordChar(char16_t character) const {
    return character == u'_' || IsLetterOrDigit(character);
}

std::u16string EditWidget::DisplayText() const {
    return passwordChar ? std::u16string(text.size(), passwordChar) : text;
}

// Positions

/// How far right of the first character shown the character at `index` begins.
int EditWidget::PixelOffset(int index) const {
    const std::u16string shown = DisplayText();
    return font->StringWidth(shown.substr(0, index)) - font->StringWidth(shown.substr(0, leftPos));
}

int EditWidget::GetCharIndexAt(int atX, int /*y*/) {
    EnsureFont();
    const std::u16string shown = DisplayText();
    int index = 0;
    int start = 0;
    for (int i = leftPos; i < Length(); ++i) {
        const int end = font->StringWidth(shown.substr(leftPos, i + 1 - leftPos));
        if (atX > kMargin + (start + end) / 2) index = i + 1;
        start = end;
    }
    return index;
}

void EditWidget::ScrollToCursor(bool bigSteps) {
    const int step = bigSteps ? kBigScrollStep : 1;
    const int oldLeftPos = leftPos;
    while (leftPos > std::max(cursorPos, 0)) leftPos = std::max(0, leftPos - step);

    const int room = width - 2 * kMargin;
    const int lastLeftPos = std::min(cursorPos, Length() - 1);
    while (font && room > 0 && leftPos < lastLeftPos && PixelOffset(cursorPos) >= room) {
        leftPos = std::min(leftPos + step, lastLeftPos);
    }
    if (leftPos != oldLeftPos) Invalidate();
}

void EditWidget::Resize(int newX, int newY, int newWidth, int newHeight) {
    Widget::Resize(newX, newY, newWidth, newHeight);
    ScrollToCursor(false);
}

// The mouse

void EditWidget::OnMouseEnter() {
    ShowCursor(CursorKind::Text);
}

void EditWidget::OnMouseLeave() {
    ShowCursor(CursorKind::Arrow);
}

void EditWidget::OnMouseDownButton(int atX, int atY, MouseButton /*button*/, int clickCount) {
    hilitePos = kNoSelection;
    cursorPos = GetCharIndexAt(atX, atY);
    if (clickCount > 1) {
        wordSelectPending = true;
        SelectWordAtCursor();
    }
    Invalidate();
    ScrollToCursor(false);
}

void EditWidget::OnMouseDrag(int atX, int atY) {
    if (!HasSelection()) hilitePos = cursorPos;
    cursorPos = GetCharIndexAt(atX, atY);
    Invalidate();
    ScrollToCursor(false);
}

void EditWidget::OnMouseUpButton(int atX, int atY, MouseButton /*button*/, int /*clickCount*/) {
    if (!HasSelection()) hilitePos = kNoSelection;
    if (std::exchange(wordSelectPending, false)) {
        hilitePos = kNoSelection;
        cursorPos = GetCharIndexAt(atX, atY);
        SelectWordAtCursor();
    }
    Invalidate();
}

void EditWidget::SelectWordAtCursor() {
    if (cursorPos >= Length()) return;
    const std::u16string shown = DisplayText();
    hilitePos = cursorPos;
    while (hilitePos > 0 && IsWordChar(shown[hilitePos - 1])) --hilitePos;
    do {
        ++cursorPos;
    } while (cursorPos < Length() && IsWordChar(shown[cursorPos]));
}

// Focus and blinking

void EditWidget::OnFocusGained() {
    Widget::OnFocusGained();
    PlaceSystemCaret();
    RestartBlink();
    Invalidate();
}

void EditWidget::OnFocusLost() {
    Widget::OnFocusLost();
    if (WidgetHost* host = WidgetHost::Current()) host->SetSystemCaret(std::nullopt);
    cursorShown = false;
    Invalidate();
}

void EditWidget::Update() {
    Widget::Update();
    if (!hasFocus) return;
    PlaceSystemCaret();
    if (++blinkCount > blinkPeriod) {
        blinkCount = 0;
        cursorShown = !cursorShown;
        Invalidate();
    }
}

void EditWidget::RestartBlink() {
    blinkCount = 0;
    cursorShown = true;
}

void EditWidget::PlaceSystemCaret() const {
    if (!widgetManager) return;
    static constexpr int kBorder = 10;
    const auto keepInside = [](int at, int size) { return std::max(kBorder, std::min(at, size - kBorder)); };
    const Point at = GetAbsPos();
    widgetManager->app->SetSystemCaret(
        Point{keepInside(at.x, widgetManager->width), keepInside(at.y, widgetManager->height)});
}

// Drawing

void EditWidget::Invalidate() {
    if (GetColor(kBackgroundColor).alpha == 255) {
        Widget::Invalidate();
    } else {
        InvalidateFull();
    }
}

/// The selection, or without one the cursor bar, which has no width while it blinks off.
Rect EditWidget::CursorStrip() const {
    const int cursorX = PixelOffset(cursorPos);
    const auto keepInside = [&](int at) { return std::max(0, std::min(at, width - 2 * kMargin)); };
    const int from = keepInside(cursorShown ? cursorX : cursorX + kCursorWidth);
    const int to = keepInside(HasSelection() ? PixelOffset(hilitePos) : cursorX + kCursorWidth);
    return {kMargin + std::min(from, to), (height - font->GetHeight()) / 2, std::abs(to - from),
            font->GetHeight()};
}

void EditWidget::Draw(Graphics* g) {
    EnsureFont();
    g->SetColor(GetColor(kBackgroundColor));
    g->FillRect(0, 0, width, height);

    const std::u16string shown = DisplayText().substr(std::min(leftPos, Length()));
    Graphics line(*g);
    line.SetFont(font.get());
    const auto drawText = [&](int colorIndex) {
        line.SetColor(GetColor(colorIndex));
        line.DrawString(shown, kMargin, (height - font->GetHeight()) / 2 + font->GetAscent());
    };
    line.IntersectClipRect(kMargin, 0, width - 2 * kMargin, height);
    drawText(kTextColor);

    if (hasFocus || showSelectionWhenUnfocused) {
        line.IntersectClipRect(CursorStrip());
        line.SetColor(GetColor(kSelectionColor));
        line.FillRect(0, 0, width, height);
        drawText(kSelectedTextColor);
    }

    g->SetColor(GetColor(kOutlineColor));
    g->DrawRect(0, 0, width - 1, height - 1);
}

}  // namespace Lark
