// The time limit of a level, apart from the dial that shows it.
#pragma once

#include <algorithm>

#include "services/time_step.h"

/// Its board ticks it on every update. It does nothing at zero: the board notices that.
class LevelTimer {
public:
    explicit LevelTimer(float limit) : limit(limit) {}
    virtual ~LevelTimer() = default;

    virtual void Tick() {
        if (!IsPaused()) elapsed += kTimeStep;
    }
    [[nodiscard]] float GetRemaining() const { return std::max(limit - elapsed, 0.0f); }

    /// Pauses nest.
    void Pause() {
        ++pauseCount;
        UpdateLowTimeSound();
    }
    void Resume() {
        pauseCount = std::max(pauseCount - 1, 0);
        UpdateLowTimeSound();
    }
    [[nodiscard]] bool IsPaused() const { return pauseCount > 0; }
    /// Follows every pause and every resumption.
    virtual void UpdateLowTimeSound() {}

    float limit;  ///< In seconds, as is `elapsed`.
    float elapsed = 0;

private:
    int pauseCount = 0;
};
