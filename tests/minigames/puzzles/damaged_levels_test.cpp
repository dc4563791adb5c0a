// The puzzles on level files that lack things or contradict themselves.
#include "minigames/puzzles/identikit/qv_photo_robot_board.h"
#include "minigames/puzzles/letter_swap/qv_swap_chars.h"
#include "minigames/puzzles/maze/maze_board.h"
#include "minigames/puzzles/scene_jigsaw/jig_saw_ispy.h"
#include "minigames/puzzles/stone_swap/qv_swap_board.h"
#include "minigames/puzzles/torches/qv_fakel_puzzle.h"
#include "minigames/scene_boards.h"

TEST_F(SceneBoards, DamagedPuzzlesCanStillBeLeft) {
    for (const char* meta : {"<None/>", R"(
            <Fakels><Fakel count="2000000000"/><Position x="620" y="320"/><Stone/></Fakels>
            <Swap><Cell layer="thing" inplace="thing"/><Cell layer="gone"/></Swap>
            <ClickOrder><Button layer="thing" order="5"/><Button/></ClickOrder>
            <Text value="abc def" total="100"/><Button layer="thing"/><Table x="620" y="320"/>
            <JigSaw><Piece layer="thing" shadow="thing" connect="0, 4"/><Piece layer="thing"/>
                <Hint layer="gone"/><ConnectHint/><FixParticles/></JigSaw>
            <PieceText value="text" w="-5"/>)"}) {
        ClickAbout<QvFakelPuzzle, QvSwapBoard, QvSwapChars, JigSawIspy>(meta);
    }
    EXPECT_TRUE(warnings.Mentions("fewer positions than torches"));
}

TEST_F(SceneBoards, AMazeWithoutAWayOutIsReported) {
    game.AddPicture("paper", 3, 3);
    game.folder.Write("maze.xml", R"(
        <Maze width="4" height="4" speed="900"/><Gates start_x="-3" exit_x="9"/><Minimap bkg="paper"/>
        <Cells><Row walls="0"/><Decal x="9"/><Decal anim="3"/><Particles y="-1"/></Cells>
        <Heroes><Hero/></Heroes>)");
    const auto board = LoadPanelBoard<MazeBoard>(game, {.configPath = "maze.xml"});
    Click(*board, 800, 600);
    board->OnHintButton("");
    Run(*board, 1000);
    board->Draw(game.BeginFrame());
    EXPECT_EQ(board->GetWalk().GetCell(), (Lark::Point{1, 1}));
    EXPECT_FALSE(board->IsLevelCompleted());
    EXPECT_TRUE(warnings.Mentions("no way leads to the exit"));
}

TEST_F(SceneBoards, ASlideChangeThatNeverEndsDoesNotHoldUpTheNext) {
    PhotoRobotLevel level;
    ispy::Layer first;
    ispy::Layer second;
    SlideChanger changer(level, game.Element("E", R"(<E effect="alpha" target_layer="next" end="1e30"/>)"));
    changer.Start(nullptr, first);
    changer.Update(1);
    ASSERT_TRUE(changer.IsRunning());
    changer.Start(&first, second);
    EXPECT_EQ(level.FindLayer("prev"), &first);
    EXPECT_TRUE(first.picture->AreEffectorsDone());
}
