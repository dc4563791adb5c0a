// The tricks and searches on level files that the sample game does not have.

#include <gtest/gtest.h>

#include "minigames/scene_boards.h"
#include "minigames/tricks_search/auction/qv_auction.h"
#include "minigames/tricks_search/cabinets/qv_items_ring_trick.h"
#include "minigames/tricks_search/magic_face/qv_trick18.h"
#include "minigames/tricks_search/parrots/qv_parrot_trick.h"
#include "minigames/tricks_search/pillows/ring_trick.h"
#include "minigames/tricks_search/scene_differences/qv_fd_board.h"
#include "minigames/tricks_search/scrolling_map/qv_map28_board.h"
#include "minigames/tricks_search/seek/qv_seek.h"
#include "minigames/tricks_search/seek/qv_seek_images.h"
#include "minigames/tricks_search/seek_texts/qv_seek_texts.h"

namespace {

TEST_F(SceneBoards, SurviveFilesWithLittleOrNothingInThem) {
    const std::string scraps = R"(
        <Parrots><Parrot layer="thing"/><Parrot/><Parrot/><Parrot/><Tree parrots="9" layer="thing"/></Parrots>
        <Trick><Item layer="thing"/><Item/><Item/><Group items="0 -4" rect="0 0 999 999" cloth="thing"/></Trick>
        <RingInfo big="thing" small="thing"><Texts from="nowhere"><Text id="7" wait="1"/></Texts></RingInfo>
        <RingTrick><Pillow layer="thing"/></RingTrick><Instruction action="0"/><Instruction action="2"/>
        <Instruction action="2" value="99"/><Instruction/><Stage wait_click="1"/>
        <ScrollInfo><Dimension x="-5" y="0"/></ScrollInfo><Part x="9"><Object name="nothing"/></Part>
        <FindDiff><Diff layers="thing,nothing"/><Diff/></FindDiff>
        <Seek text="a b"><Item><Search name="thing"/><Found name="nothing"/></Item><Page/><Page text="b"/></Seek>
        <Auction><Class count="1"/><Object name="thing" class="what"/><Object name="nothing"/></Auction>)";
    for (const std::string& meta : {std::string("<broken"), scraps}) {
        ClickAbout<QvParrotTrick, QvItemsRingTrick, RingTrick, QvTrick18, QvMap28Board, QvFDBoard, QvSeek,
                   QvSeekImages, QvSeekTexts, QvAuction>(meta);
    }
}

TEST_F(SceneBoards, AMapWithoutPartsIsDraggedAndStillTakesClicks) {
    const auto board = Start<QvMap28Board>(R"(
        <ScrollInfo><Dimension x="1200" y="900"/><ScrollArea w="1024" h="768"/></ScrollInfo>
        <FinishEffect scale_time="9"/><Object name="thing"><Clicker/></Object>)");
    board->OnMouseDown(620, 320, 1);
    board->OnMouseDrag(120, 300);
    board->OnMouseUp(120, 300, 1);
    EXPECT_EQ(board->GetScene()->GetViewOrigin(), (Lark::Point{176, 20}));
    Run(*board, 500);
    EXPECT_EQ(board->GetState(), QvMap28Board::State::Playing);

    Click(*board, 620 - 176, 300);
    Run(*board, 500);
    EXPECT_EQ(board->GetState(), QvMap28Board::State::Shrinking);
}

TEST_F(SceneBoards, AMapBuiltWhileAnotherBoardIsPlayedLeavesThatBoardAlone) {
    game.AddPicture("thing", 50, 50);
    game.folder.Write("level.xml", R"(<Layer name="thing" path="thing" x="600" y="300"/>)");
    game.folder.Write("level_meta.xml", R"(
        <Inventory/><Part x="0" y="0"><Object name="thing"/></Part>
        <Object name="thing"><Inventory><Task name="thing"/></Inventory></Object><Task name="thing"/>)");
    game.folder.Write("help.xml", R"(
        <Help><Sequence name="first_inventory"><Frames><Frame w="300" h="100" text="TIP"/></Frames></Sequence>
        </Help>)");
    const auto played =
        LoadPanelBoard<QvMap28Board>(game, {.configPath = "level.xml", .storyPath = "help.xml"});
    game.currentScreen = played.get();
    played->OnStartDialogFinished();
    ASSERT_FALSE(played->IsStoryOrTutorialShowing());

    const auto next = LoadPanelBoard<QvMap28Board>(game, {.configPath = "level.xml"});
    EXPECT_FALSE(played->IsStoryOrTutorialShowing());
    EXPECT_TRUE(played->HasTutorial("first_inventory", true)) << "the tip counts as seen";
}

}  // namespace
