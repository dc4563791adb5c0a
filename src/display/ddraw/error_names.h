// Names for the results of video calls, as they appear in error texts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace Lark {

/// The result's name or, when it has none, its number in hexadecimal.
std::string GetDirectXErrorName(platform::VideoResult result);

}  // namespace Lark
