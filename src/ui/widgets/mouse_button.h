// Mouse buttons, and the signed click value that carries a button and its click count as one number.
#pragma once

namespace Lark {

enum class MouseButton { Left, Right, Middle };

/// Click values. A double click has twice the value of a single one; the middle button has none.
inline constexpr int kLeftClick = 1;
inline constexpr int kRightClick = -1;
inline constexpr int kMiddleClick = 3;

constexpr MouseButton ButtonOfClick(int clicks) {
    if (clicks == kMiddleClick) return MouseButton::Middle;
    return clicks < 0 ? MouseButton::Right : MouseButton::Left;
}

constexpr int CountOfClick(int clicks) {
    if (clicks == kMiddleClick) return 1;
    return clicks < 0 ? -clicks : clicks;
}

/// A button's bit in a set of buttons: 1 left, 2 right, 4 middle.
constexpr int ButtonBit(MouseButton button) {
    return 1 << static_cast<int>(button);
}

}  // namespace Lark
