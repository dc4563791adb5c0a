#include "minigames/puzzles/refusal_mark.h"

#include <algorithm>
#include <cstdlib>

#include "display/graphics.h"

namespace {

constexpr Lark::Color kColor{200, 40, 30};

}  // namespace

void RefusalMark::Update(float seconds) {
    if (mark && (mark->secondsLeft -= seconds) <= 0) mark.reset();
}

void RefusalMark::Draw(Lark::Graphics* g, Lark::Point shift) const {
    if (!mark) return;
    const Lark::Point at = mark->place + shift;
    Lark::Color color = kColor;
    color.alpha = Lark::Trunc(255 * std::min(1.0f, 2 * mark->secondsLeft / kSeconds));
    g->SetColor(color);
    // Strokes side by side make each arm thick enough to see, the more so the longer it is.
    const int thickness = std::max(1, arm / 10);
    for (int dx = -thickness; dx <= thickness; ++dx) {
        for (int dy = -thickness; dy <= thickness; ++dy) {
            if (std::abs(dx) + std::abs(dy) > thickness) continue;
            const Lark::Point c = at + Lark::Point{dx, dy};
            g->DrawLineSmooth(c.x - arm, c.y - arm, c.x + arm, c.y + arm);
            g->DrawLineSmooth(c.x - arm, c.y + arm, c.x + arm, c.y - arm);
        }
    }
}
