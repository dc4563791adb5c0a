// The shapes that the mouse cursor can take.
#pragma once

namespace Lark {

/// The numbers index the application's table of cursor images.
enum class CursorKind : int {
    Arrow = 0,
    Hand = 1,
    Dragging = 2,
    Text = 3,
    Forbidden = 4,
    SizeAll = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    Wait = 10,
    None = 11,
    Custom = 12,     ///< Shows its image even while custom cursors are switched off.
    Clickable = 13,  ///< Over something that answers a click.
    Pressed = 14,    ///< While that click is held.
    Blocked = 15,    ///< While the screen takes no clicks.
};

inline constexpr int kCursorKindCount = 16;

}  // namespace Lark
