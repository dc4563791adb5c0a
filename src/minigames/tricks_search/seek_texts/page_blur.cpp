#include "minigames/tricks_search/seek_texts/page_blur.h"

#include <algorithm>
#include <cmath>

#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"

namespace {

constexpr float kDuration = 2;
constexpr float kLeastFlow = 0.05f;
/// Makes the blur die down as its time runs out.
constexpr float kMostForEachSecondLeft = 50;

}  // namespace

void PageBlur::AddWrongClick() {
    ++pending;
    timeLeft = kDuration;
}

void PageBlur::Update(float seconds) {
    if (timeLeft <= 0) return;
    if (pending > 0) {
        const float flow = std::max(pending / 10, kLeastFlow);
        amount += flow;
        pending -= flow;
    }
    timeLeft = std::max(timeLeft - seconds, 0.0f);
    amount = std::min(amount, kMostForEachSecondLeft * timeLeft);
}

void PageBlur::Draw(Lark::Graphics* g, Lark::Image* picture, Lark::Point corner) const {
    const int copies = static_cast<int>(amount + 1);
    const float radius = std::sqrt(amount + 1);
    const TintScope tint(g, {255, 255, 255, 255 / copies});
    // With a fractional amount the ring overshoots, and its first copy is drawn twice.
    for (float copy = 0; copy < amount + 1; ++copy) {
        const float angle = copy * 2 * kPi / static_cast<float>(copies);
        const Lark::Point place = corner + ToPoint(Lark::PointF{std::cos(angle), std::sin(angle)} * radius);
        g->DrawImage(picture, place.x, place.y);
    }
}
