// The real time for which a board has existed, whatever the pace of its updates.
#pragma once

#include <cstdint>

#include "platform/clock.h"

struct BoardClock {
    void Tick() {
        constexpr float kSecondsPerTick = 0.001f;
        const uint32_t now = platform::Ticks();
        const uint32_t passed = hold ? 0 : now - lastTick;
        lastTick = now;
        total += passed;
        stepSeconds = static_cast<float>(passed) * kSecondsPerTick;
        totalSeconds = static_cast<float>(total) * kSecondsPerTick;
    }

    uint32_t lastTick = platform::Ticks();
    uint32_t total = 0;  ///< In milliseconds.
    float totalSeconds = 0;
    float stepSeconds = 0;  ///< Between the last two ticks.
    bool hold = false;      ///< Time that passes meanwhile is not counted.
};
