// Every tip that a panel's button or item opens lies wholly on the screen, beside what it explains, with
// its arrow between the two and over no other button.

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/panel/inventory_page.h"
#include "hidden_object_boards/panel/recharge_buttons.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "story/tool_tip.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::Describe;
using test::OnScreen;
using test::Shown;

/// Long enough for any tip to open and to grow.
constexpr int kTipWait = 3500;
constexpr Lark::Point kAway{500, 300};

/// Those of `now` that are not in `before`.
template <class Kind>
std::vector<const Kind*> Added(const std::vector<const Kind*>& before, std::vector<const Kind*> now) {
    std::erase_if(now, [&](const Kind* widget) { return std::ranges::find(before, widget) != before.end(); });
    return now;
}

class ToolTips : public Play {
protected:
    /// Moves the pointer onto `target`, and expects one tip to open, with its arrow reaching from the bubble
    /// to the target. A tutorial's tips may show meanwhile.
    void ExpectTipBeside(const Lark::Rect& target, const std::string& what,
                         const std::vector<Lark::Rect>& others = {}) {
        const auto tipsBefore = Shown<ToolTipFrameDialog>(*app.GetWidgetManager());
        const auto arrowsBefore = Shown<BubbleArrow>(*app.GetWidgetManager());
        driver.MoveMouse(CenterOf(target));
        driver.FastForward(kTipWait);
        Snap(what);
        const auto tips = Added(tipsBefore, Shown<ToolTipFrameDialog>(*app.GetWidgetManager()));
        const auto arrows = Added(arrowsBefore, Shown<BubbleArrow>(*app.GetWidgetManager()));
        ASSERT_EQ(tips.size(), 1u) << what;
        ASSERT_EQ(arrows.size(), 1u) << what;
        const Lark::Rect screen = app.GetScreenRect();
        const Lark::Rect tip = OnScreen(*tips[0]);
        const Lark::Rect arrow = OnScreen(*arrows[0]);
        EXPECT_TRUE(screen.Encloses(tip)) << what << ": the bubble " << Describe(tip) << " leaves the screen";
        EXPECT_TRUE(screen.Encloses(arrow))
            << what << ": the arrow " << Describe(arrow) << " leaves the screen";
        EXPECT_TRUE(arrow.Intersects(tip))
            << what << ": the arrow " << Describe(arrow) << " floats apart from " << Describe(tip);
        constexpr int kReach = 8;
        const Lark::Rect near{target.x - kReach, target.y - kReach, target.width + 2 * kReach,
                              target.height + 2 * kReach};
        EXPECT_TRUE(arrow.Intersects(near))
            << what << ": the arrow " << Describe(arrow) << " does not reach " << Describe(target);
        EXPECT_FALSE(tip.Contains(CenterOf(target)))
            << what << ": the bubble " << Describe(tip) << " covers " << Describe(target);
        for (const Lark::Rect& other : others) {
            EXPECT_FALSE(arrow.Contains(CenterOf(other)))
                << what << ": the arrow " << Describe(arrow) << " points at " << Describe(other);
        }
    }

    /// No button or tab that the player may press lies under the open bubble, but the one that it explains.
    void ExpectNothingPressableUnder(const Lark::Rect& target, const std::string& what) {
        const auto tips = Shown<ToolTipFrameDialog>(*app.GetWidgetManager());
        ASSERT_FALSE(tips.empty()) << what;
        const Lark::Rect tip = OnScreen(*tips.back());
        std::vector<const Lark::Widget*> pressable;
        for (const auto* button : Shown<Lark::ButtonWidget>(*app.GetWidgetManager()))
            pressable.push_back(button);
        for (const auto* tab : Shown<TabButton>(*app.GetWidgetManager())) pressable.push_back(tab);
        for (const Lark::Widget* widget : pressable) {
            const Lark::Rect place = OnScreen(*widget);
            if (widget->disabled || place.Intersects(target) || !tip.Intersects(place)) continue;
            ADD_FAILURE() << what << ": the bubble " << Describe(tip) << " covers a "
                          << typeid(*widget).name() << " " << Describe(place);
        }
    }
};

class HintButtonTips : public ToolTips, public testing::WithParamInterface<std::string> {};

}  // namespace

TEST_P(HintButtonTips, StayOnTheScreenBesideTheirButton) {
    Enter<BaseBoard>(GetParam());
    const auto buttons = Shown<HintButtonBase>(*app.GetWidgetManager());
    for (const HintButtonBase* button : buttons) {
        std::vector<Lark::Rect> others;
        for (const HintButtonBase* other : buttons) {
            if (other != button) others.push_back(OnScreen(*other));
        }
        AwaitHint(*button);
        ExpectTipBeside(OnScreen(*button), button->hintType, others);
        ExpectNothingPressableUnder(OnScreen(*button), button->hintType);
        driver.MoveMouse(kAway);
        driver.FastForward(kTipWait);
    }
}

INSTANTIATE_TEST_SUITE_P(Play, HintButtonTips, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(ToolTips, OfTheSatchelStayOnTheScreenAboveTheirThing) {
    auto& board = Enter<QvISpyBoard>("STUDY");
    const test::ScenePlayer player(driver, board);
    player.ClickOn(player.Named("key"));
    driver.FastForward(test::ScenePlayer::kFlight);
    ReadOn();
    Click(*board.inventory->GetTab());
    const Lark::PointF key = board.inventory->GetItemPoint(&player.Named("key"));
    ExpectTipBeside({Lark::Trunc(key.x) - 20, Lark::Trunc(key.y) - 20, 40, 40}, "the key");
}

TEST_F(ToolTips, OfRiddlesStayOnTheScreenAboveTheirName) {
    auto& board = Enter<EarlierISpyBoard>("STUDY_RIDDLES");
    const ISpyObjectShower& list = board.GetFindList();
    for (int slot = 0; slot < list.GetSlotCount(); ++slot) {
        const Lark::Point name = ToPoint(list.GetObjectCellCenter(list.GetObject(slot)));
        driver.Click(name);  // Only one riddle at a time is open to be read.
        driver.MoveMouse(kAway);
        ExpectTipBeside({name.x - 20, name.y - 10, 40, 20}, "riddle " + std::to_string(slot));
        driver.MoveMouse(kAway);
    }
}
