#include "base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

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

/// What a worker deals on its own generators, and what its starter draws meanwhile, repeat with the seed,
/// whichever of the two threads draws first.
TEST(Random, AWorkersDrawsDependOnlyOnTheSeed) {
    struct Run {
        std::vector<int> starter;
        std::vector<int> worker;
    };
    const auto draw = [](std::vector<int>& numbers) {
        for (int i = 0; i < 1000; ++i) numbers.push_back(GameRand() ^ RandomInt(1 << 20));
    };
    const auto run = [&](bool workerFirst) {
        SeedRandom(11);
        SeedGameRand(11);
        Run drawn;
        const RandomFork fork = ForkRandom();
        const auto work = [&] {
            std::thread([&] {
                DrawRandomOnThisThread(fork);
                draw(drawn.worker);
            }).join();
        };
        if (workerFirst) work();
        draw(drawn.starter);
        if (!workerFirst) work();
        return drawn;
    };
    const Run before = run(true);
    const Run after = run(false);
    EXPECT_EQ(after.starter, before.starter);
    EXPECT_EQ(after.worker, before.worker);
    EXPECT_NE(before.worker, before.starter);
}
