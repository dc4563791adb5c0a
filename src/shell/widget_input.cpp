#include "shell/widget_input.h"

#include <cstdint>

#include "base/text.h"
#include "ui/widgets/mouse_button.h"

namespace Lark {

int ClickValueOf(const platform::Event& event) {
    if (event.button == platform::MouseButton::Middle) return kMiddleClick;
    const int single = event.button == platform::MouseButton::Left ? kLeftClick : kRightClick;
    return event.doubleClick ? 2 * single : single;
}

int WheelNotchesOf(const platform::Event& event) {
    return static_cast<int8_t>(event.wheelDelta / platform::kWheelNotch);
}

char TypedCharacterOf(const platform::Event& event) {
    const bool fitsWideText = event.character <= 0xFFFF;
    return WideToAnsi(std::u16string(1, fitsWideText ? static_cast<char16_t>(event.character) : u'?'))
        .front();
}

std::string ClipboardTextOf(platform::Desktop& desktop) {
    return WideToAnsi(Utf8ToWide(desktop.GetClipboardText()));
}

}  // namespace Lark
