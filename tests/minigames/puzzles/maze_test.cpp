#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "minigames/puzzles/maze/maze_board.h"
#include "minigames/puzzles/maze/maze_walk.h"
#include "minigames/scene_boards.h"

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

namespace {

/// Whether each channel of two 0xRRGGBB colours differs by one level at most, as a memory image rounds.
bool IsNear(uint32_t pixel, uint32_t color) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference =
            static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF);
        if (difference < -1 || difference > 1) return false;
    }
    return true;
}

TEST_F(SceneBoards, AMazeCoversAllOfTheLastFrameWithItsFloorAndTheBlackAroundIt) {
    constexpr uint32_t kTile = 0x336699;
    game.AddPicture("./minigames/maze/ground_tile", 220, 220, 0xFF000000 | kTile);
    game.folder.Write("maze.xml", R"(
        <Maze width="2" height="2" speed="900"/><Gates start_x="0" start_y="0" exit_x="1" exit_y="1"/>
        <Cells><Row walls="0"/></Cells><Heroes/>)");
    const auto board = LoadPanelBoard<MazeBoard>(game, {.configPath = "maze.xml"});
    Run(*board, 10);
    Lark::Graphics* g = game.BeginFrame();
    g->SetColor(Lark::Color(255, 0, 255));
    g->FillRect(0, 0, game.GetWidth(), game.GetHeight());
    board->DrawBoard(g);
    int floor = 0;
    int black = 0;
    for (int y = 0; y < game.GetHeight(); ++y) {
        for (int x = 0; x < game.GetWidth(); ++x) {
            floor += IsNear(game.Pixel(x, y), kTile);
            black += game.Pixel(x, y) == 0;
        }
    }
    // The two by two cells lie whole in the view, which shows the whole screen.
    EXPECT_EQ(floor, 2 * 220 * 2 * 220);
    EXPECT_EQ(black, game.GetWidth() * game.GetHeight() - floor);
}

}  // namespace
