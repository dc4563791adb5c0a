// Tells the input that ends a screen saver from the tremor of a mouse at rest.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/events.h"
#include "platform/window.h"

namespace Lark {

class ScreenSaverFilter {
public:
    enum class Verdict { Pass, Swallow, End };

    Verdict Judge(const platform::Event& event, uint32_t now);
    /// Counts the mouse's moves anew from here.
    void Restart(platform::Position pointer);

    /// From then on everything passes.
    bool closing = false;
    /// The saver has ended, and the window is yet to be told.
    bool closePosted = false;

private:
    platform::Position lastMouse;
    int moveCount = 0;
    std::optional<uint32_t> monitorPowerTick;
};

}  // namespace Lark
