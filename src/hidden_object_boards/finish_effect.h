// A flourish of a minigame's own, for which the end of its level waits.
#pragma once

namespace Lark {
class Graphics;
}

class FinishEffect {
public:
    virtual ~FinishEffect() = default;

    virtual void Update(float seconds) = 0;
    virtual void Draw(Lark::Graphics* /*g*/) {}
    [[nodiscard]] virtual bool IsDone() const = 0;
};
