// Every tip that a panel's button or item opens lies wholly on the screen, beside what it explains, with
// its arrow between the two and over no other button.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/controller/interface_variants.h"
#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/panel/inventory_page.h"
#include "hidden_object_boards/panel/recharge_buttons.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "story/tool_tip.h"
#include "story/tool_tip_shadow.h"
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

    /// No button or tab lies under the open bubble, but the one that it explains: not even one that may not
    /// be pressed yet.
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
            if (place.Intersects(target) || !tip.Intersects(place)) continue;
            ADD_FAILURE() << what << ": the bubble " << Describe(tip) << " covers a "
                          << typeid(*widget).name() << " " << Describe(place);
        }
    }
};

class HintButtonTips : public ToolTips, public testing::WithParamInterface<std::string> {
protected:
    /// The tail's ink, told from the frame drawn without it, ends on the button that the tip explains and
    /// lies on no pixel of another button's face.
    void ExpectTailOnItsButton(const HintButtonBase& own, const std::vector<const HintButtonBase*>& buttons) {
        const std::string what = own.hintType;
        // A tutorial's tips may show meanwhile, apart from the button.
        const Lark::Rect square = OnScreen(own);
        const Lark::Rect near{square.x - 8, square.y - 8, square.width + 16, square.height + 16};
        auto arrows = Shown<BubbleArrow>(*app.GetWidgetManager());
        std::erase_if(arrows, [&](const BubbleArrow* each) { return !OnScreen(*each).Intersects(near); });
        ASSERT_EQ(arrows.size(), 1u) << what;
        auto tips = Shown<ToolTipFrameDialog>(*app.GetWidgetManager());
        std::erase_if(tips, [&](const ToolTipFrameDialog* each) {
            return !OnScreen(*each).Intersects(OnScreen(*arrows[0]));
        });
        ASSERT_FALSE(tips.empty()) << what;
        auto& arrow = const_cast<BubbleArrow&>(*arrows[0]);
        const ImageLib::Image with = driver.Frame();
        arrow.SetVisible(false);
        driver.Advance(50);  // A frame is shown once the last has had its time.
        const ImageLib::Image without = driver.Frame();
        arrow.SetVisible(true);
        const Lark::Rect bubble = OnScreen(*tips[0]);
        const Lark::Rect place = OnScreen(arrow);
        // A button's face is the disc in its square.
        const auto onFace = [](const HintButtonBase& button, Lark::Point at, int margin) {
            const Lark::Rect square = OnScreen(button);
            const Lark::Point middle = CenterOf(square);
            const int radius = square.width / 2 + margin;
            return (at.x - middle.x) * (at.x - middle.x) + (at.y - middle.y) * (at.y - middle.y) <=
                   radius * radius;
        };
        std::optional<Lark::Point> end;
        int endDistance = -1;
        std::vector<int> covered(buttons.size());
        for (int y = std::max(place.y, 0); y < std::min(place.Bottom(), with.height); ++y) {
            for (int x = std::max(place.x, 0); x < std::min(place.Right(), with.width); ++x) {
                const uint32_t a = with.pixels[y * with.width + x];
                const uint32_t b = without.pixels[y * without.width + x];
                int change = 0;
                for (const int shift : {0, 8, 16}) {
                    change = std::max(change, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                       static_cast<int>((b >> shift) & 0xFF)));
                }
                if (change < 24) continue;
                const Lark::Point at{x, y};
                for (size_t index = 0; index < buttons.size(); ++index) {
                    if (buttons[index] != &own && onFace(*buttons[index], at, -2)) ++covered[index];
                }
                // The end of the tail is its ink farthest from the bubble.
                const int distance =
                    std::max({bubble.x - x, x - bubble.Right(), bubble.y - y, y - bubble.Bottom()});
                if (distance > endDistance) {
                    endDistance = distance;
                    end = at;
                }
            }
        }
        ASSERT_TRUE(end.has_value()) << what << ": the tail " << Describe(place) << " draws nothing";
        EXPECT_TRUE(onFace(own, *end, 2)) << what << ": the tail ends at (" << end->x << ", " << end->y
                                          << "), off its button " << Describe(OnScreen(own));
        for (size_t index = 0; index < buttons.size(); ++index) {
            EXPECT_EQ(covered[index], 0)
                << what << ": the tail lies over " << covered[index] << " px of the button "
                << buttons[index]->hintType << " " << Describe(OnScreen(*buttons[index]));
        }
    }
};

/// Every button and tab on the screen, whether or not it may be pressed now.
std::vector<const Lark::Widget*> ButtonsAndTabs(const Lark::WidgetContainer& screen) {
    std::vector<const Lark::Widget*> found;
    for (const auto* button : Shown<Lark::ButtonWidget>(screen)) found.push_back(button);
    for (const auto* tab : Shown<TabButton>(screen)) found.push_back(tab);
    return found;
}

class HelpTips : public ToolTips, public testing::WithParamInterface<std::string> {
protected:
    /// The tips of the spotlight on the screen lie on the screen and over no button or tab, and the arrow of
    /// the first points into the spotlight over nothing else that may be pressed.
    /// The board's own tips of its tutorial, which wait for the player's move, may show meanwhile.
    void ExpectTipsBesideTheirSpot(const std::string& what,
                                   const std::vector<const ToolTipFrameDialog*>& tipsBefore,
                                   const std::vector<const BubbleArrow*>& arrowsBefore) {
        const Lark::WidgetManager& screen = *app.GetWidgetManager();
        const auto shadows = Shown<ToolTipShadowWidget>(screen);
        const auto tips = Added(tipsBefore, Shown<ToolTipFrameDialog>(screen));
        ASSERT_EQ(shadows.size(), 1u) << what;
        ASSERT_FALSE(tips.empty()) << what;
        const Lark::Rect spot = shadows[0]->GetSpotRect();
        const Lark::Rect first = OnScreen(*tips.front());
        auto arrows = Added(arrowsBefore, Shown<BubbleArrow>(screen));
        std::erase_if(arrows, [&](const BubbleArrow* arrow) { return !OnScreen(*arrow).Intersects(first); });
        ASSERT_EQ(arrows.size(), 1u) << what << ": the arrows by the first tip " << Describe(first);
        const Lark::Rect arrow = OnScreen(*arrows[0]);
        const Lark::Point point = PointOfArrow(arrow, first);
        constexpr int kReach = 10;  // A point on the ring of sparks round the spotlight points at it, too.
        const Lark::Rect near{spot.x - kReach, spot.y - kReach, spot.width + 2 * kReach,
                              spot.height + 2 * kReach};
        EXPECT_TRUE(near.Contains(point)) << what << ": the arrow " << Describe(arrow) << " points at ("
                                          << point.x << ", " << point.y << "), not into " << Describe(spot);
        for (const ToolTipFrameDialog* tip : tips) {
            const Lark::Rect bubble = OnScreen(*tip);
            EXPECT_TRUE(app.GetScreenRect().Encloses(bubble))
                << what << ": the bubble " << Describe(bubble) << " leaves the screen";
            EXPECT_FALSE(bubble.Contains(CenterOf(spot)))
                << what << ": the bubble " << Describe(bubble) << " covers the spot " << Describe(spot);
            for (const Lark::Widget* widget : ButtonsAndTabs(screen)) {
                if (!bubble.Intersects(OnScreen(*widget))) continue;
                ADD_FAILURE() << what << ": the bubble " << Describe(bubble) << " covers a "
                              << typeid(*widget).name() << " " << Describe(OnScreen(*widget));
            }
        }
        for (const Lark::Widget* widget : ButtonsAndTabs(screen)) {
            const Lark::Rect place = OnScreen(*widget);
            // It may lie over a button that the tip explains.
            if (!arrow.Intersects(place) || spot.Encloses(place)) continue;
            ADD_FAILURE() << what << ": the arrow " << Describe(arrow) << " covers a "
                          << typeid(*widget).name() << " " << Describe(place);
        }
    }

    /// Where the tip of a tooltip's arrow lies, from the side of the bubble on which the arrow stands: the
    /// tail's picture has its point 7 px from one edge and 11 px from its end.
    static Lark::Point PointOfArrow(const Lark::Rect& arrow, const Lark::Rect& bubble) {
        if (arrow.Bottom() > bubble.Bottom()) return {arrow.x + 7, arrow.Bottom() - 11};
        if (arrow.y < bubble.y) return {arrow.Right() - 8, arrow.y + 10};
        if (arrow.Right() > bubble.Right()) return {arrow.Right() - 8, CenterOf(arrow).y};
        return {arrow.x + 7, CenterOf(arrow).y};
    }
};

}  // namespace

TEST_P(HintButtonTips, StayOnTheScreenBesideTheirButton) {
    Enter<BaseBoard>(GetParam());
    const auto buttons = Shown<HintButtonBase>(*app.GetWidgetManager());
    for (const HintButtonBase* button : buttons) {
        std::vector<Lark::Rect> others;
        for (const HintButtonBase* other : buttons) {
            if (other != button) others.push_back(OnScreen(*other));
        }
        // A board with nothing to hint at keeps its button greyed for good: it has no tip to wait for.
        if (const auto* progress = dynamic_cast<const QvProgressHintButton*>(button);
            progress && progress->IsWithdrawn())
            continue;
        AwaitHint(*button);
        ExpectTipBeside(OnScreen(*button), button->hintType, others);
        ExpectTailOnItsButton(*button, buttons);
        ExpectNothingPressableUnder(OnScreen(*button), button->hintType);
        driver.MoveMouse(kAway);
        driver.FastForward(kTipWait);
    }
}

INSTANTIATE_TEST_SUITE_P(Play, HintButtonTips, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_P(HelpTips, PointIntoTheirSpotAndCoverNoButtonOrTab) {
    auto& board = Enter<BaseBoard>(GetParam());
    for (const std::string& topic : board.GetHelpTopics()) {
        const auto tipsBefore = Shown<ToolTipFrameDialog>(*app.GetWidgetManager());
        const auto arrowsBefore = Shown<BubbleArrow>(*app.GetWidgetManager());
        board.ShowTutorial(topic, true);
        for (int group = 0; board.IsStoryOrTutorialShowing(); ++group) {
            ASSERT_LT(group, 20) << topic << " never ends";
            driver.FastForward(1500);  // Until the spot stands still and the bubble has grown.
            if (!board.IsStoryOrTutorialShowing()) break;
            Snap(topic + "-" + std::to_string(group));
            ExpectTipsBesideTheirSpot(topic + " " + std::to_string(group), tipsBefore, arrowsBefore);
            driver.Click(CenterOf(Shown<ToolTipShadowWidget>(*app.GetWidgetManager()).back()->GetSpotRect()));
        }
        driver.FastForward(1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Play, HelpTips, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(ToolTips, OfTheSatchelStayOnTheScreenAboveTheirThing) {
    auto& board = Enter<QvISpyBoard>("STUDY");
    const test::ScenePlayer player(driver, board);
    player.ClickOn(player.Named("key"));
    driver.FastForward(test::ScenePlayer::kFlight + 1500);
    // The first thing in the satchel brings its help, which leaves the key in the satchel and the lock that
    // it opens in sight.
    const Lark::Rect lock = ispy::GetScreenBounds(player.Named("lock"));
    const Lark::PointF inSatchel = board.inventory->GetItemPoint(&player.Named("key"));
    const Lark::Rect key{Lark::Trunc(inSatchel.x) - 20, Lark::Trunc(inSatchel.y) - 20, 40, 40};
    const auto tips = Shown<ToolTipFrameDialog>(*app.GetWidgetManager());
    ASSERT_FALSE(tips.empty());
    Snap("the satchel");
    for (const ToolTipFrameDialog* tip : tips) {
        EXPECT_FALSE(OnScreen(*tip).Intersects(lock))
            << "the bubble " << Describe(OnScreen(*tip)) << " covers the lock " << Describe(lock);
        EXPECT_FALSE(OnScreen(*tip).Intersects(key))
            << "the bubble " << Describe(OnScreen(*tip)) << " covers the key " << Describe(key);
    }
    ReadOn();
    Click(*board.inventory->GetTab());
    ExpectTipBeside(key, "the key");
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

namespace {

/// A level with tips at its start, the first thing that it asks for there, and whether a click has counted.
struct TippedLevel {
    const char* name;
    const ispy::Object* (*firstWanted)(BaseBoard& board);
    bool (*counted)(const BaseBoard& board, const ispy::Object& clicked);
};

const ispy::Object* FirstListed(BaseBoard& board) {
    return dynamic_cast<QvISpyBoard&>(board).taskPanel->GetCellTask(0)->objects.front();
}

bool IsFound(const BaseBoard& /*board*/, const ispy::Object& clicked) {
    return clicked.found;
}

/// The pairs' tutorial leads on to the dove, the first of its pair.
const ispy::Object* Dove(BaseBoard& board) {
    return dynamic_cast<ISpyBaseBoard&>(board).GetScene().FindObject("dove");
}

bool IsPicked(const BaseBoard& board, const ispy::Object& clicked) {
    const auto& pairs =
        dynamic_cast<const QvPairsInterface&>(dynamic_cast<const ISpyBaseBoard&>(board).GetController());
    return pairs.GetPendingObject() == &clicked;
}

class FirstClickAfterTips : public Play, public testing::WithParamInterface<TippedLevel> {};

}  // namespace

// The shade still lifts for a moment after the last tip has gone; a player who clicks the scene then
// finds what they click, as at any later moment.
TEST_P(FirstClickAfterTips, CountsOnTheScene) {
    Open(GetParam().name);
    bool tipped = false;
    for (int rounds = 0; rounds < 400; ++rounds) {
        const bool tip = !Shown<ToolTipFrameDialog>(*app.GetWidgetManager()).empty();
        if (tipped && !tip) break;
        tipped = tipped || tip;
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) driver.Click(kCorner);
        driver.FastForward(tip ? 50 : 300);
    }
    ASSERT_TRUE(tipped);
    BaseBoard& board = *app.GetCurrentBoard();
    const ispy::Object& wanted = *GetParam().firstWanted(board);
    driver.Click(test::PointOn(dynamic_cast<ISpyBaseBoard&>(board).GetController(), wanted));
    driver.FastForward(100);
    EXPECT_TRUE(GetParam().counted(board, wanted)) << wanted.name;
}

INSTANTIATE_TEST_SUITE_P(Play, FirstClickAfterTips,
                         testing::Values(TippedLevel{"STUDY", &FirstListed, &IsFound},
                                         TippedLevel{"ATTIC_PAIRS", &Dove, &IsPicked}),
                         [](const testing::TestParamInfo<TippedLevel>& info) {
                             return std::string(info.param.name);
                         });
