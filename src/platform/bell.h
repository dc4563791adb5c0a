// The system's warning sound.
#pragma once

#include <cstdio>

namespace platform {

/// Rings the bell of the terminal that the game was started from.
inline void RingBell() {
    std::fputc('\a', stderr);
}

}  // namespace platform
