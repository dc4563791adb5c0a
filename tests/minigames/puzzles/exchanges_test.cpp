// The three puzzles in which two things change places: torches, blocks and letters.
#include <gtest/gtest.h>

#include "base/random.h"
#include "minigames/puzzles/letter_swap/set_type.h"
#include "minigames/puzzles/stone_swap/stone_blocks.h"
#include "minigames/puzzles/torches/torch_field.h"

namespace {

using Lark::Point;

void Wait(TorchField& field, int updates) {
    for (; updates > 0; --updates) field.Update(0.01f);
}

bool Carry(TorchField& field, Point from, Point to) {
    field.Grab(from);
    field.DragTo(to);
    return field.Drop(to);
}

/// Three torches that reach the stone from the two outer positions, but not from the one far away.
TorchField ThreeTorches() {
    TorchField field({{{0, 0}}, {{200, 0}}, {{1000, 0}}}, {{100, 0}});
    while (field.AddTorch(99, 0)) {
    }
    return field;
}

TEST(TorchField, OnlyStandingTorchesLightAStoneAndTheWinWaitsTwoSeconds) {
    TorchField field = ThreeTorches();
    EXPECT_FALSE(field.TakeLightChange());
    field.Grab({10, 10});
    field.Grab({200, 0});  // A second button takes up no other torch.
    Wait(field, 300);
    EXPECT_EQ(field.GetStones()[0].count, 1);
    EXPECT_FALSE(field.IsSolved());

    EXPECT_FALSE(field.Drop({500, 500}));
    Wait(field, 190);
    EXPECT_TRUE(field.TakeLightChange());
    EXPECT_FALSE(field.IsSolved());
    Wait(field, 20);
    EXPECT_TRUE(field.IsSolved());
}

TEST(TorchField, NoTwoTorchesEverShareAPosition) {
    TorchField field = ThreeTorches();
    EXPECT_TRUE(Carry(field, {0, 0}, {1000, 0}));
    EXPECT_FALSE(Carry(field, {200, 0}, {0, 0})) << "a torch is on its way there";
    Wait(field, 300);
    std::set<int> places;
    for (const TorchField::Torch& torch : field.GetTorches()) places.insert(torch.point.x);
    EXPECT_EQ(places, std::set({0, 200, 1000}));
    EXPECT_EQ(field.GetStones()[0].count, 2);
}

// The last wrong torch may stand where the answer leaves a position empty, with its own position empty.
TEST(TorchField, TheHintMovesATorchIntoTheEmptyPositionWhereItBelongs) {
    TorchField field({{{0, 0}, TorchField::kNoTorch}, {{200, 0}, 7}, {{400, 0}, TorchField::kNoTorch}}, {});
    Lark::SeedGameRand(3);
    ASSERT_TRUE(field.AddTorch(10, 7));
    const Point standing = field.GetTorches().front().point;
    if (standing == Point{200, 0}) {
        EXPECT_FALSE(field.FindHint()) << "nothing is misplaced";
        Carry(field, {200, 0}, {400, 0});
        Wait(field, 100);
    }
    const auto hint = field.FindHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->first, field.GetTorches().front().point) << "the torch first, then where it goes";
    EXPECT_EQ(hint->second, (Point{200, 0}));
}

TEST(TorchField, ADealStandsTheTorchesAnewAndRelightsTheStones) {
    TorchField field({{{0, 0}}, {{200, 0}}, {{1000, 0}}}, {{100, 0}});
    field.AddTorch(99, 0);
    field.AddTorch(99, 0);
    std::set<bool> outcomes;
    for (int deal = 0; deal < 30; ++deal) {
        field.Deal();
        std::set<int> places;
        for (const TorchField::Torch& torch : field.GetTorches()) places.insert(torch.point.x);
        ASSERT_EQ(places.size(), 2u);
        const bool bothNear = !places.contains(1000);
        EXPECT_EQ(field.AreAllStonesLit(), bothNear);
        outcomes.insert(bothNear);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST(StoneBlocks, EachHintBringsABlockHome) {
    for (uint32_t seed = 1; seed < 20; ++seed) {
        Lark::SeedGameRand(seed);
        StoneBlocks blocks;
        for (int block = 0; block < 6; ++block) blocks.Add({static_cast<float>(block) * 10, 0});
        blocks.Shuffle();
        const auto blockAt = [&](Lark::PointF place) {
            size_t block = 0;
            while (blocks[block].position != place) ++block;
            return block;
        };
        for (int move = 0; move < 5; ++move) {
            if (const auto hint = blocks.FindHint()) blocks.Swap(blockAt(hint->first), blockAt(hint->second));
        }
        for (size_t block = 0; block < 6; ++block) EXPECT_TRUE(blocks.Settle(block));
        EXPECT_FALSE(blocks.Settle(0));
    }
}

TEST(ClickOrder, AWrongStoneStartsTheCountAgain) {
    ClickOrder order;
    EXPECT_EQ(order.Press(1), ClickOrder::Verdict::WrongAtStart);
    EXPECT_EQ(order.Press(0), ClickOrder::Verdict::Right);
    EXPECT_EQ(order.Press(2), ClickOrder::Verdict::WrongMidway);
    EXPECT_EQ(order.GetCount(), 0);
}

TEST(SetType, CapitalsStayAndAWordLocksWhenItIsRight) {
    SetType type(u"Aäb, I cd");
    type.Scramble(100, 0);
    EXPECT_EQ(type.GetText(), u"Abä, I dc ");
    EXPECT_EQ(type.GetPercentRight(), 60);
    EXPECT_TRUE(type.CanSwap(0, 1));
    EXPECT_FALSE(type.CanSwap(1, 7));
    EXPECT_FALSE(type.IsMovable(5));

    EXPECT_TRUE(type.Swap(7, 8));
    EXPECT_FALSE(type.IsMovable(7));
    EXPECT_FALSE(type.Swap(0, 1));
    EXPECT_EQ(type.CountWrong(), 3);
}

TEST(SetType, FollowingTheHintsSolvesAnyShuffle) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
        Lark::SeedGameRand(seed);
        SetType type(u"Look behind\nthe silver moon");
        type.Scramble(80, seed % 2 ? 50 : 0);
        while (const auto hint = type.FindHint()) {
            const int wrong = type.CountWrong();
            ASSERT_TRUE(type.CanSwap(hint->first, hint->second));
            type.Swap(hint->first, hint->second);
            ASSERT_LT(type.CountWrong(), wrong);
        }
        EXPECT_TRUE(type.IsSolved());
    }
}

}  // namespace
