// Wrong clicks make the page swim before the player's eyes, and too many make it refuse clicks for a while.
#pragma once

#include "display/geometry.h"

namespace Lark {
class Graphics;
class Image;
}  // namespace Lark

class PageBlur {
public:
    static constexpr int kDefaultLimit = 2;

    explicit PageBlur(int limit = kDefaultLimit) : limit(static_cast<float>(limit)) {}

    void AddWrongClick();
    void Update(float seconds);
    /// Draws a picture several times over, in a ring that widens with the blur.
    void Draw(Lark::Graphics* g, Lark::Image* picture, Lark::Point corner) const;

    [[nodiscard]] bool IsOverLimit() const { return amount > limit; }
    [[nodiscard]] bool IsClear() const { return amount == 0; }

private:
    float limit;
    float amount = 0;
    float pending = 0;  ///< Flows into the amount.
    float timeLeft = 0;
};
