// Countdowns that are either running or not.
#pragma once

#include <optional>

/// Counts down, if it is running. True once, when it reaches zero, and it has then stopped.
inline bool RunsOut(std::optional<float>& countdown, float seconds) {
    if (!countdown || (*countdown -= seconds) > 0) return false;
    countdown.reset();
    return true;
}
