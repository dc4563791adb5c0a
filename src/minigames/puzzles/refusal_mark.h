// A red cross that stands for a moment where a click was refused, and fades.
#pragma once

#include <optional>

#include "display/geometry.h"

namespace Lark {
class Graphics;
}

class RefusalMark {
public:
    /// Each arm of the cross reaches that far from its middle.
    explicit RefusalMark(int arm = 14) : arm(arm) {}

    void Show(Lark::Point at) { mark = {at, kSeconds}; }
    void Hide() { mark.reset(); }
    void Update(float seconds);
    /// With `shift` added to the place where it was shown.
    void Draw(Lark::Graphics* g, Lark::Point shift = {}) const;

    [[nodiscard]] std::optional<Lark::Point> GetPlace() const {
        return mark ? std::optional(mark->place) : std::nullopt;
    }

    static constexpr float kSeconds = 0.8f;

private:
    struct Shown {
        Lark::Point place;
        float secondsLeft;
    };
    int arm;
    std::optional<Shown> mark;
};
