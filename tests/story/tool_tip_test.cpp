// Where a tooltip's arrow stands beside the point that it explains.
#include "story/tool_tip.h"

#include <gtest/gtest.h>

#include "story/bubble.h"
#include "story_fixture.h"

namespace {

using Lark::Point;

class ToolTipArrow : public test::StoryFixture {
protected:
    static constexpr int kArrowHeight = 30;

    ToolTipArrow() {
        game.AddPicture("interface/tooltip_arrow", 50, kArrowHeight);
        game.look.tooltipArrow = game.LoadImageForDisplay("interface/tooltip_arrow");
    }

    /// The arrow's corner once a bubble of 200 by `height` has opened beside the point.
    Point ArrowFor(TipSide side, Point point, int height) {
        ToolTipHolder holder;
        holder.ShowToolTip({.rect = {point.x, point.y, 200, height}, .text = "Look", .side = side},
                           screen.manager, nullptr, false);
        const std::vector<Lark::Rect> arrows = RectsOf<BubbleArrow>();
        holder.CloseAll();
        return arrows.size() == 1 ? Point{arrows[0].x, arrows[0].y} : Point{-1, -1};
    }
};

TEST_F(ToolTipArrow, BesideItsPointItKeepsBelowTheTopOfTheScreen) {
    // The top is the point's height less the picture's, plus 7, and at least 21; the left is 5 to the left
    // of the point on the right side, 57 on the left side; and the arrow stays on the screen. Low on the
    // screen, below 579 less the picture, it stands as the point puts it while the bubble's edge reaches
    // that far, and else 12 short of the bubble's bottom (the bubble of a point at 750 ends at the screen's
    // foot); higher up a short bubble (40 + 33 - 60 = 13 at the top) leaves it where the rule puts it.
    const struct {
        TipSide side;
        Point point;
        Point corner;
        int height = 100;
    } cases[] = {{TipSide::Right, {300, 40}, {295, 21}},   {TipSide::Left, {600, 40}, {543, 21}},
                 {TipSide::Right, {300, 300}, {295, 277}}, {TipSide::Left, {600, 300}, {543, 277}},
                 {TipSide::Left, {2, 300}, {0, 277}},      {TipSide::Right, {300, 700}, {295, 677}},
                 {TipSide::Right, {300, 750}, {295, 726}}, {TipSide::Right, {300, 40}, {295, 21}, 60},
                 {TipSide::Left, {600, 40}, {543, 21}, 60}};
    for (const auto& [side, point, corner, height] : cases) {
        const Point arrow = ArrowFor(side, point, height);
        EXPECT_EQ(arrow, corner) << "at " << point.x << ", " << point.y << " it stands at " << arrow.x << ", "
                                 << arrow.y;
    }
}

}  // namespace
