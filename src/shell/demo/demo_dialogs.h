// The two windows in which the viewer of a demo picks a moment to jump to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Desktop;
}

namespace Lark {

/// What the viewer made of the text; nothing when the dialog was cancelled.
std::optional<std::string> AskForJumpTime(platform::Desktop& desktop, const std::string& text);

/// The index of the entry that was double-clicked.
std::optional<size_t> AskForMarker(platform::Desktop& desktop, const std::vector<std::string>& entries);

}  // namespace Lark
