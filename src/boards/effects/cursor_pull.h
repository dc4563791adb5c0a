// The penalty for clicking about wildly: the pointer is taken away and spirals to the middle of the screen.
#pragma once

#include <optional>

#include "services/game_services.h"

class CursorPull {
public:
    /// Ignored while a pull is running.
    void Start();
    /// Gives the mouse back at once.
    void Cancel() { inputLock.reset(); }
    [[nodiscard]] bool IsRunning() const { return inputLock.has_value(); }

    void Update(float seconds);

private:
    [[nodiscard]] Lark::Point PointAt(float t) const;

    Lark::Point from;
    Lark::Point target;
    Lark::Point current;
    float amplitude = 0;  ///< The widest radius of the spiral.
    float span = 0;       ///< The angle through which it turns.
    float elapsed = 0;
    std::optional<InputLock> inputLock;
};
