#include "minigames/tricks_search/scrolling_map/map_scroll.h"

#include <algorithm>

#include "graphic/geometry_helpers.h"
#include "graphic/modifiers.h"

namespace {

/// How far the cursor is into the margin before or after a span: -1 and 1 at the screen's two edges.
float Push(int cursor, int start, int end, int screenLength) {
    const auto share = [](int depth, int margin) {
        return margin > 0 ? static_cast<float>(depth) / static_cast<float>(margin) : 0;
    };
    if (cursor < start) return share(cursor - start, start);
    return cursor > end ? share(cursor - end, screenLength - end) : 0;
}

}  // namespace

Lark::PointF ClampScroll(Lark::PointF scroll, Lark::Point limit) {
    return {std::max(std::min(scroll.x, static_cast<float>(limit.x)), 0.0f),
            std::max(std::min(scroll.y, static_cast<float>(limit.y)), 0.0f)};
}

void EdgeScroller::Update(Lark::Point& scroll, Lark::Point limit, Lark::Point cursor, float seconds) {
    if (IsInsideArea(cursor)) return exactScroll.reset();
    // Something else may have moved the view meanwhile.
    if (!exactScroll || ToPoint(*exactScroll) != scroll) exactScroll = ToPointF(scroll);
    const Lark::PointF push{Push(cursor.x, area.x, area.Right(), screenSize.x),
                            Push(cursor.y, area.y, area.Bottom(), screenSize.y)};
    exactScroll = ClampScroll(*exactScroll + push * (speed * seconds), limit);
    scroll = ToPoint(*exactScroll);
}

ScrollMover::ScrollMover(Lark::Point from, Lark::Point to, float speed)
    : from(from), to(to), duration(speed > 0 ? Distance(ToPointF(from), ToPointF(to)) / speed : 0) {}

bool ScrollMover::Update(Lark::Point& scroll, float seconds) {
    elapsed += seconds;
    const bool moving = elapsed < duration;
    scroll =
        moving ? ToPoint(LerpIntPoint(from, to, graphic::modifiers::CosEaseFull(elapsed / duration))) : to;
    return moving;
}
