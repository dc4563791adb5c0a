// Waits of a random length.
#pragma once

#include "base/random.h"

inline float RandomTimeBetween(float least, float most) {
    return least + static_cast<float>(Lark::GameRandBelow(10'000)) * (most - least) * 0.0001f;
}
