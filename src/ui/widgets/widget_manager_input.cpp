// How the manager routes the mouse and the keyboard.

#include <utility>

#include "platform/keys.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

int BitOfClick(int clicks) {
    return ButtonBit(ButtonOfClick(clicks));
}

Point ToLocal(const Widget& widget, int x, int y) {
    return Point{x, y} - widget.GetAbsPos();
}

void SendMouseUp(Widget& widget, int x, int y, int clicks) {
    const Point local = ToLocal(widget, x, y);
    widget.isDown = false;
    widget.OnMouseUp(local.x, local.y, clicks);
}

}  // namespace

void WidgetManager::SetMouseMapping(const Rect& source, const Rect& dest) {
    mouseSourceRect = source;
    mouseDestRect = dest;
    width = dest.width + 2 * dest.x;
    height = dest.height + 2 * dest.y;
}

void WidgetManager::MapMousePoint(int& atX, int& atY) const {
    if (mouseSourceRect.IsEmpty()) return;
    atX = (atX - mouseSourceRect.x) * mouseDestRect.width / mouseSourceRect.width + mouseDestRect.x;
    atY = (atY - mouseSourceRect.y) * mouseDestRect.height / mouseSourceRect.height + mouseDestRect.y;
}

WidgetHit WidgetManager::GetWidgetAtUnchecked(int atX, int atY) {
    return FindWidgetAt(atX, atY, GetDefaultFlags());
}

WidgetHit WidgetManager::GetWidgetAt(int atX, int atY) {
    const WidgetHit hit = GetWidgetAtUnchecked(atX, atY);
    return hit.widget && hit.widget->disabled ? WidgetHit{} : hit;
}

// Hovering

void WidgetManager::MouseMoveInput(int atX, int atY) {
    if (pressedButtons != 0) return MouseDrag(atX, atY);
    mouseInWindow = true;
    MouseMove(atX, atY);
}

void WidgetManager::MouseMove(int atX, int atY) {
    const bool moved = atX != lastMouseX || atY != lastMouseY;
    lastMouseX = atX;
    lastMouseY = atY;

    const auto [widget, local] = GetWidgetAt(atX, atY);
    if (widget != overWidget) {
        DropHover();
        if (widget) EnterWidget(widget);
    } else if (!moved) {
        return;
    }
    if (widget) widget->OnMouseMove(local.x, local.y);
}

void WidgetManager::RefreshMouseOver() {
    if (pressedWidget) {
        if (GetWidgetAt(lastMouseX, lastMouseY).widget != pressedWidget) DropHover();
    } else if (mouseInWindow) {
        MouseMove(lastMouseX, lastMouseY);
    }
}

void WidgetManager::MouseExit() {
    mouseInWindow = false;
    DropHover();
}

void WidgetManager::EnterWidget(Widget* widget) {
    overWidget = widget;
    widget->isOver = true;
    widget->OnMouseEnter();
    if (widget->handCursor) widget->SetHandCursor(true);
}

void WidgetManager::LeaveWidget(Widget* widget) {
    widget->isOver = false;
    widget->OnMouseLeave();
    if (widget->handCursor) widget->SetHandCursor(false);
}

void WidgetManager::DropHover() {
    if (overWidget) LeaveWidget(std::exchange(overWidget, nullptr));
}

// Pressing

void WidgetManager::MouseDown(int atX, int atY, int clicks) {
    heldButtons |= BitOfClick(clicks);
    MouseMove(atX, atY);
    if (popupWidget && !popupWidget->Contains(atX, atY)) RemovePopupWidget();

    const auto [target, local] =
        pressedWidget ? WidgetHit{pressedWidget, ToLocal(*pressedWidget, atX, atY)} : GetWidgetAt(atX, atY);
    pressedButtons |= BitOfClick(clicks);
    pressedWidget = target;
    if (!target) return;

    if (target->AcceptsFocus()) SetFocus(target);
    target->isDown = true;
    target->OnMouseDown(local.x, local.y, clicks);
}

void WidgetManager::MouseDrag(int atX, int atY) {
    mouseInWindow = true;
    lastMouseX = atX;
    lastMouseY = atY;
    if (overWidget != pressedWidget) DropHover();
    if (!pressedWidget) return;

    const Point local = ToLocal(*pressedWidget, atX, atY);
    pressedWidget->OnMouseDrag(local.x, local.y);
    // The drag may have ended the press.
    if (!pressedWidget) return;
    if (GetWidgetAt(atX, atY).widget != pressedWidget) {
        DropHover();
    } else if (!overWidget) {
        EnterWidget(pressedWidget);
    }
}

void WidgetManager::MouseUp(int clicks, int atX, int atY) {
    const int bit = BitOfClick(clicks);
    Widget* released = (pressedButtons & bit) ? pressedWidget : nullptr;
    heldButtons &= ~bit;
    pressedButtons &= ~bit;
    if (released) {
        if (pressedButtons == 0) pressedWidget = nullptr;
        SendMouseUp(*released, atX, atY, clicks);
    }
    MouseMove(atX, atY);
}

void WidgetManager::CancelPressedWidget() {
    if (pressedWidget && pressedButtons != 0) DropPress();
}

void WidgetManager::DropPress() {
    SendMouseUps(std::exchange(pressedWidget, nullptr), std::exchange(pressedButtons, 0));
}

void WidgetManager::SendMouseUps(Widget* widget, int buttons) {
    for (const int clicks : {kLeftClick, kRightClick, kMiddleClick}) {
        if (buttons & BitOfClick(clicks)) SendMouseUp(*widget, lastMouseX, lastMouseY, clicks);
    }
}

bool WidgetManager::IsLeftButtonHeld() const {
    return (heldButtons & ButtonBit(MouseButton::Left)) != 0;
}

void WidgetManager::RemovePopupWidget() {
    if (popupWidget) RemoveWidget(std::exchange(popupWidget, nullptr));
}

// The focus and what goes to it

void WidgetManager::SetFocus(Widget* widget) {
    if (widget == focusWidget) return;
    if (focusWidget) focusWidget->OnFocusLost();
    focusWidget = widget && widget->widgetManager == this ? widget : nullptr;
    if (focusWidget && appHasFocus) focusWidget->OnFocusGained();
}

void WidgetManager::OnAppFocusGained() {
    if (appHasFocus) return;
    appHasFocus = true;
    if (focusWidget) focusWidget->OnFocusGained();
}

void WidgetManager::OnAppFocusLost() {
    if (!appHasFocus) return;
    heldButtons = 0;
    for (int key = 0; key < platform::kKeyCount; ++key) {
        if (keyDown[key]) KeyUp(key);
    }
    appHasFocus = false;
    if (focusWidget) focusWidget->OnFocusLost();
}

void WidgetManager::MouseWheel(int delta) {
    if (focusWidget) focusWidget->OnMouseWheel(delta);
}

void WidgetManager::RecordKey(int key, bool down) {
    if (key >= 0 && key < platform::kKeyCount) keyDown[key] = down;
}

void WidgetManager::KeyDown(int key) {
    RecordKey(key, true);
    if (focusWidget) focusWidget->OnKeyDown(key);
}

void WidgetManager::KeyUp(int key) {
    RecordKey(key, false);
    if (key == platform::kKeyTab && keyDown[platform::kKeyControl]) return;
    if (focusWidget) focusWidget->OnKeyUp(key);
}

void WidgetManager::KeyChar(char character) {
    const bool controlTab = character == '\t' && keyDown[platform::kKeyControl];
    if (Widget* receiver = controlTab ? defaultTabWidget : focusWidget) receiver->OnKeyChar(character);
}

}  // namespace Lark
