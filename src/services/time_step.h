// The unit of game time.
#pragma once

/// The length of one fixed update, in seconds.
inline constexpr float kTimeStep = 0.01f;
