// Random waits and amounts, from the game's generator.
#pragma once

#include "base/random.h"

/// Somewhere from `low` up to `high`.
inline float RandomBetween(float low, float high) {
    constexpr int kSteps = 10'000;
    return low + (high - low) * (static_cast<float>(Lark::GameRandBelow(kSteps)) / kSteps);
}
