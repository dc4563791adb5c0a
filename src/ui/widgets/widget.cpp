#include "ui/widgets/widget.h"

#include <cstddef>

#include "platform/keys.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

void Widget::Resize(int newX, int newY, int newWidth, int newHeight) {
    if (newX == x && newY == y && newWidth == width && newHeight == height) return;
    InvalidateFull();
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    InvalidateNewArea();
    if (widgetManager) widgetManager->RefreshMouseOver();
}

void Widget::ResizeTo(const Rect& rect) {
    Resize(rect.x, rect.y, rect.width, rect.height);
}

void Widget::Move(int newX, int newY) {
    Resize(newX, newY, width, height);
}

bool Widget::Contains(int atX, int atY) const {
    return Rect(x, y, width, height).Contains(atX, atY);
}

Rect Widget::GetContentRect() const {
    return insets.Shrink({x, y, width, height});
}

/// A widget that was hidden or has just moved is dirty already, but its parent and the neighbours that it
/// now overlaps have not been told.
void Widget::InvalidateNewArea() {
    dirty = false;
    Invalidate();
}

void Widget::SetVisible(bool show) {
    if (visible == show) return;
    visible = show;
    if (visible) {
        InvalidateNewArea();
    } else {
        InvalidateFull();
    }
    if (widgetManager) widgetManager->RefreshMouseOver();
}

void Widget::SetDisabled(bool disable) {
    if (disabled == disable) return;
    disabled = disable;
    if (disabled && widgetManager) widgetManager->ForgetWidget(this);
    Invalidate();
    if (disabled || !widgetManager) return;

    const Point mouse{widgetManager->lastMouseX, widgetManager->lastMouseY};
    const Point inParent = parent ? mouse - parent->GetAbsPos() : mouse;
    if (Contains(inParent.x, inParent.y)) widgetManager->MouseMove(mouse.x, mouse.y);
}

void Widget::SetHandCursor(bool on) {
    if (widgetManager) ShowCursor(on ? CursorKind::Clickable : CursorKind::Arrow);
}

void Widget::ShowCursor(CursorKind kind) {
    if (WidgetHost* host = WidgetHost::Current()) host->SetCursorKind(kind);
}

void Widget::SetColorsRGB(std::span<const std::array<int, 3>> table) {
    colors.clear();
    int index = 0;
    for (const auto& [red, green, blue] : table) SetColor(index++, Color(red, green, blue));
    Invalidate();
}

void Widget::SetColorsRGBA(std::span<const std::array<int, 4>> table) {
    colors.clear();
    int index = 0;
    for (const auto& [red, green, blue, alpha] : table) SetColor(index++, Color(red, green, blue, alpha));
    Invalidate();
}

void Widget::SetColor(int index, const Color& color) {
    if (index < 0) return;
    const Color entry = color;  // The argument may lie in the table that is about to grow.
    if (index >= std::ssize(colors)) colors.resize(static_cast<size_t>(index) + 1, Color::Black);
    colors[index] = entry;
    Invalidate();
}

Color Widget::GetColor(int index) const {
    return GetColorOr(index, Color::Black);
}

Color Widget::GetColorOr(int index, const Color& fallback) const {
    return index >= 0 && index < std::ssize(colors) ? colors[index] : fallback;
}

void Widget::QueueOverlay() {
    if (widgetManager) widgetManager->QueueOverlay(this);
}

void Widget::DrawOverlayAt(Graphics* g, int /*overlayPriority*/) {
    DrawOverlay(g);
}

void Widget::OnFocusGained() {
    hasFocus = true;
}

void Widget::OnFocusLost() {
    hasFocus = false;
}

void Widget::OnKeyDown(int key) {
    if (key != platform::kKeyTab || !widgetManager) return;
    Widget* next = widgetManager->keyDown[platform::kKeyShift] ? tabPrev : tabNext;
    if (next) widgetManager->SetFocus(next);
}

void Widget::OnMouseDown(int atX, int atY, int clicks) {
    OnMouseDownButton(atX, atY, ButtonOfClick(clicks), CountOfClick(clicks));
}

void Widget::OnMouseUp(int atX, int atY, int clicks) {
    OnMouseUpAt(atX, atY);
    OnMouseUpButton(atX, atY, ButtonOfClick(clicks), CountOfClick(clicks));
}

}  // namespace Lark
