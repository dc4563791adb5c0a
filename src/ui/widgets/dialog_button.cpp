#include "ui/widgets/dialog_button.h"

#include "display/font.h"
#include "display/graphics.h"
#include "ui/widgets/plain_look.h"

namespace Lark {
namespace {

constexpr int kDefaultFontPoints = 12;

}  // namespace

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), componentImage(componentImage) {
    handCursor = true;
    colors[kLabelColor] = colors[kLabelOverColor] = Color::White;
}

void DialogButton::Draw(Graphics* g) {
    if (hidden) return;
    if (!componentImage) return ButtonWidget::Draw(g);
    if (!label.empty()) EnsureDefaultFont(font, kDefaultFontPoints);

    const Point shift = IsButtonDown() ? Point{downOffsetX, downOffsetY} : Point{};
    const bool hasCels = normalRect.width != 0;
    if (hasCels) DrawStateCel(g);
    g->Translate(shift.x, shift.y);
    if (!hasCels) g->DrawBoxFromImage({0, 0, width, height}, componentImage);
    if (font) DrawLabel(g);
    g->Translate(-shift.x, -shift.y);
}

void DialogButton::DrawStateCel(Graphics* g) const {
    const auto drawCel = [&](const Rect& cel) {
        g->DrawBoxFromImage({0, 0, width, height}, cel, componentImage);
    };
    if (disabled && !disabledRect.IsEmpty()) {
        drawCel(disabledRect);
    } else if (IsButtonDown()) {
        drawCel(downRect);
    } else if (overAlpha > 0) {
        if (overAlpha < 1) drawCel(normalRect);
        g->SetTintImages(true);
        g->SetColor(OverTint());
        drawCel(overRect);
        g->SetTintImages(false);
    } else {
        drawCel(isOver ? overRect : normalRect);
    }
}

void DialogButton::DrawLabel(Graphics* g) const {
    const int ascent = font->GetAscent();
    const int left = (width - font->StringWidthA(label)) / 2;
    const int baseline = (ascent + height - ascent / 6 - font->GetTopPadding() - 1) / 2;
    g->SetFont(font.get());
    g->SetColor(LabelColor());
    g->DrawString(label, left + textOffsetX, baseline + textOffsetY);
}

}  // namespace Lark
