#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "minigames/puzzles/maze/maze_walk.h"

namespace {

using Lark::Point;
using testing::ElementsAre;

/// Along the top to the east, down, and back along the bottom.
const MazeGrid kHairpin(3, 2, {"EC9", "EC5"});

void Walk(MazeWalk& walk, int updates) {
    for (; updates > 0; --updates) walk.Update(0.01f);
}

TEST(MazeGrid, ReadsWallsLenientlyAndFindsTheCornersThatTheyMake) {
    const MazeGrid grid(5, 2, {"8a?1"});
    EXPECT_THAT((std::array{grid.GetWalls({0, 0}), grid.GetWalls({1, 0}), grid.GetWalls({2, 0}),
                            grid.GetWalls({3, 0}), grid.GetWalls({4, 0}), grid.GetWalls({0, 1})}),
                ElementsAre(8, 10, 0, 1, 0, 0));
    EXPECT_EQ(grid.GetCornerFlags({2, 0}), kNorthWestCorner);
    EXPECT_EQ(grid.GetCornerFlags({3, 1}), kNorthEastCorner);
}

TEST(MazeGrid, TheSearchKeepsToItsWindowAndSurvivesLoops) {
    EXPECT_EQ(kHairpin.FindPath({0, 0}, {0, 1}).size(), 6u);
    EXPECT_TRUE(kHairpin.FindPath({0, 0}, {0, 1}, {1, 2}).empty());
    EXPECT_TRUE(MazeGrid(30, 30, {}).FindPath({0, 0}, {30, 0}).empty());
}

TEST(MazeWalk, RunsAreMergedAndAWalkEndsWhereOneEndsInTheExit) {
    MazeWalk walk(kHairpin, {0, 0}, {2, 1}, 220);
    walk.WalkTo({0, 1});
    EXPECT_EQ(walk.GetPath().size(), 3u);
    Walk(walk, 100);
    EXPECT_NEAR(walk.GetPosition().x, 330, 1);
    EXPECT_EQ(walk.GetFacing(), Facing::Right);
    Walk(walk, 500);
    EXPECT_TRUE(walk.HasArrived());
    EXPECT_TRUE(walk.FindHint().empty());
}

TEST(MazeWalk, APartyStoppedOffCentreGoesToTheCentreBeforeItTurns) {
    MazeWalk walk(kHairpin, {1, 0}, {0, 1}, 220);
    walk.WalkTo({2, 0});
    Walk(walk, 70);
    walk.WalkTo({9, 9});
    EXPECT_FALSE(walk.IsWalking());

    const MazePath hint = walk.FindHint();
    ASSERT_EQ(hint.size(), 3u);
    EXPECT_EQ(hint[0].start, walk.GetPosition());
    EXPECT_EQ(hint[0].end, (Point{550, 110}));
    EXPECT_EQ(hint[2].end, (Point{330, 330})) << "two steps";
}

}  // namespace
