// The desktop's input in the terms of widgets.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace Lark {

int ClickValueOf(const platform::Event& event);
int WheelNotchesOf(const platform::Event& event);
/// In code page 1252, as is the next.
char TypedCharacterOf(const platform::Event& event);
std::string ClipboardTextOf(platform::Desktop& desktop);

}  // namespace Lark
