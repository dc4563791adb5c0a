// Notices that the screen saver is about to cover the game, so that it can rest until the user is back.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/desktop.h"

namespace Lark {

class IdleWatch {
public:
    /// Looks at most once a second. True when the user has just come back.
    bool Check(platform::Desktop& desktop, uint32_t now, uint32_t lastInputTime);
    /// Updates and drawing are suspended.
    [[nodiscard]] bool IsBlanked() const { return blanked; }

private:
    bool blanked = false;
    uint32_t lastCheck = 0;
    std::optional<uint32_t> lastSettingsRead;
    platform::ScreenSaverInfo settings;
};

}  // namespace Lark
