// Guesses whether a web page has opened. Nobody reports that, but a browser takes the focus.
#pragma once

#include <cstdint>
#include <string>

namespace Lark {

struct UrlWatch {
    enum class Verdict { None, Done, Failed };

    /// Called at every timer event. A gap between them means that the game was held up, and then it
    /// waits a while before it judges.
    Verdict OnTimer(uint32_t now, uint32_t previousTimerTick, bool hasFocus);

    bool pending = false;
    bool quitAfter = false;
    std::string url;
    uint32_t openTick = 0;
    uint32_t timerStreamStart = 0;
};

}  // namespace Lark
