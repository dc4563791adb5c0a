// What the desktop tells an application: input, and changes to its window.
#pragma once

namespace platform {

enum class EventType {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Character,
    Activation,  ///< The application gained or lost the keyboard.
    Moved,
    Sized,
    Close,
    DisplayChanged,  ///< The screen's mode or colours changed.
    Timer,
    Paint,            ///< The window's picture must be presented again.
    Enabling,         ///< The window began or ceased to accept input.
    SessionEnding,    ///< The user is logging out, or the process was asked to end.
    MonitorPowerOff,  ///< The monitor is being switched off; not every desktop tells.
    InstanceNotify,   ///< Another copy of the program was started.
};

enum class MouseButton { Left, Right, Middle };

enum class WindowState { Normal, Minimised, Maximised };

/// One notch of the mouse wheel.
inline constexpr int kWheelNotch = 120;

/// A plain value; the fields that its type does not use keep their defaults.
struct Event {
    EventType type = EventType::Timer;

    /// Mouse events: the pointer in the window's own pixels, also where a full screen magnifies them.
    /// `Moved`: the top left corner of the window's frame on the desktop.
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    /// `MouseDown`: the second press of a pair.
    bool doubleClick = false;
    /// In units of which `kWheelNotch` make a notch; positive away from the user.
    int wheelDelta = 0;

    /// A virtual-key code.
    int key = 0;
    /// A Unicode character; control characters are typed too.
    char32_t character = 0;
    /// Key and character events: a command to the window rather than typing, as Alt is held without Ctrl.
    bool system = false;

    /// `Activation` and `Enabling`: whether it was gained.
    bool gained = false;
    WindowState state = WindowState::Normal;

    /// Moves, presses and releases; the wheel has no position and is not among them.
    [[nodiscard]] bool IsPointer() const {
        return type == EventType::MouseMove || type == EventType::MouseDown || type == EventType::MouseUp;
    }
    [[nodiscard]] bool IsKey() const { return type == EventType::KeyDown || type == EventType::KeyUp; }

    bool operator==(const Event&) const = default;
};

}  // namespace platform
