// The rules behind the tricks and the scrolling map.

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "minigames/tricks_search/magic_face/alpha_brush.h"
#include "minigames/tricks_search/pillows/pillow_row.h"
#include "minigames/tricks_search/scrolling_map/map_scroll.h"
#include "minigames/tricks_search/trick_base/qv_trick_panel.h"
#include "minigames/tricks_search/trick_base/three_pile_deck.h"
#include "support/fake_game.h"
#include "support/pictures.h"

namespace {

using Action = PillowRow::Action;
using Lark::Point;

TEST(ThreePileDeck, BringsEveryItemThatIsFollowedToTheMiddle) {
    for (const int size : {3, 5, 7, 9}) {
        for (int followed = 0; followed < 3 * size; ++followed) {
            ThreePileDeck deck(3 * size);
            std::vector<int> items(3 * size);
            std::iota(items.begin(), items.end(), 0);
            for (int pile = 0; pile < 3; ++pile) deck.Fill(pile, std::span(items).subspan(pile * size));

            for (int slot = followed; !deck.IsDealtOut();) {
                const ThreePileDeck::Move move = deck.Deal(slot / size).at(followed);
                EXPECT_EQ(move.oldSlot, slot);
                slot = move.newSlot;
            }
            EXPECT_EQ(deck.GetMiddleItem(), followed) << size;
        }
    }
}

TEST(ThreePileDeck, LeavesOutWhatIsNoItem) {
    ThreePileDeck deck(7);
    deck.Fill(0, std::vector{5, 99, 1});
    deck.Fill(3, std::vector{2, 3});
    EXPECT_EQ(deck.Deal(4).size(), 1u);
    EXPECT_TRUE(ThreePileDeck(2).Deal(0).empty());
    EXPECT_EQ(ThreePileDeck(2).GetMiddleItem(), ThreePileDeck::kNoItem);
}

TEST(PillowRow, TakesOnlyWhatItsInstructionAsks) {
    PillowRow row({{Action::Choose}, {Action::Move, 9}, {Action::TakeAway, 0}, {Action::Move, 1}});
    EXPECT_FALSE(row.Move(1));
    EXPECT_TRUE(row.Choose(0));
    EXPECT_EQ(row.GetInstruction().value, 1) << "the pillow's number, whatever the file says";
    EXPECT_FALSE(row.Move(-1)) << "the end of the row";
    EXPECT_TRUE(row.Move(1));
    EXPECT_FALSE(row.TakeAway(3));
    EXPECT_FALSE(row.HaveAllStarted());
    EXPECT_TRUE(row.TakeAway(0));
    EXPECT_FALSE(row.CanMove(-1));
    EXPECT_TRUE(row.CanMove(1));
    EXPECT_TRUE(row.HaveAllStarted());
}

struct Brush : testing::Test {
    /// The picture is 40 by 20, and the brush covers half of it.
    AlphaBrush Make(uint32_t pressure, uint32_t full) {
        const auto shape = test::SolidImage(20, 20, pressure << 24);
        const auto fullMask = test::SolidImage(40, 20, full << 24);
        return AlphaBrush(*picture, {shape.get(), fullMask.get(), nullptr}, {100, 100}, {});
    }
    uint32_t AlphaAt(int x) { return test::PixelAt(*picture, x, 10) >> 24; }

    refs::counted_handle<Lark::MemoryImage> picture = test::SolidImage(40, 20, 0xFF102030);
};

TEST_F(Brush, RubsASpotAgainOnlyOnceItHasDried) {
    AlphaBrush brush = Make(95, 200);
    const auto rubLeftHalf = [&brush] {
        brush.Move({0, 0});
        brush.Move({110, 110});
    };
    rubLeftHalf();
    rubLeftHalf();
    brush.Move({119, 110});
    EXPECT_EQ(AlphaAt(19), 95u);
    EXPECT_EQ(AlphaAt(20), 0u) << "too short a stroke";

    brush.Update(0.11f);
    rubLeftHalf();
    EXPECT_EQ(AlphaAt(0), 190u);
    EXPECT_EQ(brush.GetRevealedShare(), 0) << "ten short of full";
    brush.Update(0.11f);
    rubLeftHalf();
    EXPECT_EQ(AlphaAt(0), 200u);
    EXPECT_EQ(brush.GetRevealedShare(), 0.5f);

    brush.RevealAll();
    EXPECT_EQ(test::PixelAt(*picture, 39, 0), 0xC8102030);
}

TEST_F(Brush, HasNothingToDoOnAnInvisiblePicture) {
    EXPECT_EQ(Make(255, 10).GetRevealedShare(), 1);
}

TEST(MapScroll, EdgesPushWithinTheLimit) {
    const auto push = [](const Lark::Rect& area, Point cursor) {
        Point scroll{100, 100};
        EdgeScroller(area, {1000, 800}, 80).Update(scroll, {150, 500}, cursor, 1);
        return scroll;
    };
    const Lark::Rect area{100, 100, 800, 600};
    EXPECT_EQ(push(area, {500, 400}), (Point{100, 100}));
    EXPECT_EQ(push(area, {50, 0}), (Point{60, 20}));
    EXPECT_EQ(push(area, {1000, 750}), (Point{150, 140}));
    EXPECT_EQ(push({0, 0, 1000, 800}, {1010, -5}), (Point{100, 100})) << "no margin";
}

TEST(MapScroll, MoverEasesAndArrives) {
    Point scroll;
    ScrollMover mover({0, 0}, {300, 400}, 250);
    EXPECT_TRUE(mover.Update(scroll, 0.5f));
    EXPECT_EQ(scroll, (Point{43, 58}));
    EXPECT_FALSE(mover.Update(scroll, 1.6f));
    EXPECT_EQ(scroll, (Point{300, 400}));
    EXPECT_FALSE(ScrollMover({}, {7, 7}, 0).Update(scroll, 0));
    EXPECT_EQ(scroll, (Point{7, 7}));
}

TEST(QvTrickPanel, CentresAShortTextAndScrollsALongOne) {
    test::FakeGame game;
    SimpleXml document;
    document.Parse(R"(<TrickPanel><Background w="60" h="50"/></TrickPanel>)");
    QvTrickPanel panel;
    panel.Load(document);

    panel.SetText("one");
    panel.OnButtonPress(QvTrickPanel::kScrollDown);
    EXPECT_EQ(panel.GetTextTop(), 10 + (30 - 12 - 2) / 2);

    // Four lines of 12 in a box of 30: two whole lines show, in its middle, and each step moves by one.
    panel.SetText("one two six ten");
    const int windowTop = 10 + (30 - 24) / 2;
    EXPECT_EQ(panel.GetTextTop(), windowTop);
    for (int press = 0; press < 3; ++press) panel.OnButtonPress(QvTrickPanel::kScrollDown);
    EXPECT_EQ(panel.GetTextTop(), windowTop - 24) << "the last two lines";
    for (int press = 0; press < 3; ++press) panel.OnButtonPress(QvTrickPanel::kScrollUp);
    EXPECT_EQ(panel.GetTextTop(), windowTop);
}

}  // namespace
