#include "ui/widgets/checkbox.h"

#include "display/graphics.h"

namespace Lark {

Checkbox::Checkbox(Image* uncheckedImage, int id, CheckboxListener* listener)
    : listener(listener), id(id), uncheckedImage(uncheckedImage) {
    handCursor = true;
}

void Checkbox::SetChecked(bool check, bool notify) {
    checked = check;
    if (notify && listener) listener->OnCheckboxChecked(id, checked);
    Invalidate();
}

void Checkbox::Draw(Graphics* g) {
    const bool hasCels = checkedRect.width != 0;
    if (!hasCels && uncheckedImage && checkedImage) {
        g->DrawImage(checked ? checkedImage : uncheckedImage, 0, 0);
    } else if (hasCels && uncheckedImage) {
        g->DrawImage(uncheckedImage, 0, 0, checked ? checkedRect : uncheckedRect);
    } else if (!uncheckedImage && !checkedImage) {
        DrawPlainBox(g);
    }
}

void Checkbox::DrawPlainBox(Graphics* g) const {
    g->SetColor(outlineColor);
    g->FillRect(0, 0, width, height);
    g->SetColor(insideColor);
    g->FillRect(1, 1, width - 2, height - 2);
    if (!checked) return;
    g->SetColor(checkColor);
    g->DrawLine(1, 1, width - 2, height - 2);
    g->DrawLine(width - 1, 1, 1, height - 2);
}

void Checkbox::SetHandCursor(bool on) {
    ShowCursor(on ? CursorKind::Clickable : CursorKind::Arrow);
}

void Checkbox::OnMouseEnter() {
    ShowCursor(CursorKind::Clickable);
}

void Checkbox::OnMouseLeave() {
    ShowCursor(CursorKind::Arrow);
}

void Checkbox::OnMouseDownButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {
    ShowCursor(CursorKind::Pressed);
    SetChecked(!checked, true);
}

void Checkbox::OnMouseUpButton(int /*x*/, int /*y*/, MouseButton /*button*/, int /*clickCount*/) {
    ShowCursor(CursorKind::Clickable);
    Invalidate();
}

}  // namespace Lark
