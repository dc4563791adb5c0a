#include "ui/widgets/hyperlink_widget.h"

#include "display/font.h"
#include "display/graphics.h"
#include "ui/widgets/plain_look.h"

namespace Lark {
namespace {

constexpr int kDefaultFontPoints = 10;

}  // namespace

HyperlinkWidget::HyperlinkWidget(ButtonListener* listener, int id) : ButtonWidget(id, listener) {
    handCursor = true;
}

void HyperlinkWidget::Draw(Graphics* g) {
    EnsureDefaultFont(font, kDefaultFontPoints);
    const int labelWidth = font->StringWidthA(label);
    const int left = (width - labelWidth) / 2;
    const int baseline = (font->GetAscent() + height) / 2 - 1;
    g->SetFont(font.get());
    g->SetColor(isOver ? overColor : color);
    g->DrawString(label, left, baseline);
    g->FillRect(left, baseline + underlineOffset, labelWidth, underlineSize);
}

void HyperlinkWidget::OnMouseEnter() {
    ButtonWidget::OnMouseEnter();
    ShowCursor(CursorKind::Clickable);
    InvalidateFull();
}

void HyperlinkWidget::OnMouseLeave() {
    ButtonWidget::OnMouseLeave();
    ShowCursor(CursorKind::Arrow);
    InvalidateFull();
}

void HyperlinkWidget::OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) {
    ButtonWidget::OnMouseDownButton(atX, atY, button, clickCount);
    InvalidateFull();
}

}  // namespace Lark
