#include "base/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Lark;

TEST(Random, FollowsThePublishedTwisterWithoutItsTopBit) {
    SeedRandom(5489);
    EXPECT_EQ(NextRandom(), 3499211612U - 0x80000000U);
    EXPECT_EQ(RandomInt(1000), 581869302 % 1000);
    EXPECT_FLOAT_EQ(RandomFloat(2), 2 * (3890346734.0 - 2147483648.0) / 2147483647);
    EXPECT_EQ(RandomInt(0), 0);

    SeedRandom(4357);
    const uint32_t first = NextRandom();
    SeedRandom(0);
    EXPECT_EQ(NextRandom(), first);
}

TEST(Random, TheGamesGeneratorCoversExactlyItsRangeAndRepeats) {
    SeedGameRand(1);
    const int first = GameRand();
    std::set<int> seen;
    for (int i = 0; i < 700'000; ++i) seen.insert(GameRand());
    EXPECT_EQ(seen.size(), 32768U);
    EXPECT_EQ(*seen.rbegin(), 32767);
    SeedGameRand(1);
    EXPECT_EQ(GameRand(), first);
}
