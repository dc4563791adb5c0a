// The board on a tiny scene: items, drags, the ring puzzle and the panel's sliding buttons.

#include "hidden_object_boards/qv_ispy_board.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "display/imagelib/image_lib.h"
#include "support/fake_game.h"
#include "support/widget_stage.h"

namespace {

constexpr char kPanel[] = R"(
<Tasks><Names8><Item1 w="9" h="9"/></Names8></Tasks>
<Inventory x="0" y="500" w="400" h="60">
    <Items x="50" y="0" w="60" h="60" space="10" count="2"/>
    <ScrollLeft x="0"><Normal path="square"/></ScrollLeft><ScrollRight x="300"><Normal path="square"/></ScrollRight>
</Inventory>
<SkipButton id="12" x="500" y="400"><Normal path="square"/></SkipButton>)";
/// A goal page whose text gives way to the next one with a wipe.
constexpr char kGoalPage[] = R"(
<Goal x="0" y="600" w="400" h="60"><Text x="0" y="0" w="400" h="60" color="FFFFFFFF"/>
    <Effect path="" from="0, 30" to="400, 30" time="1"/></Goal>)";
constexpr Lark::Point kFirstCell{80, 530};
constexpr Lark::Point kSecondCell{150, 530};

class SceneBoard : public testing::Test {
protected:
    SceneBoard() {
        game.AddPicture("square", 40, 40);
        game.widgetManager = &stage.manager;
    }
    ~SceneBoard() override { stage.manager.RemoveWidget(board.get()); }

    /// Each layer is a square; they lie in a row from (0, 0), 50 pixels apart.
    std::unique_ptr<QvISpyBoard> Build(std::initializer_list<std::string> layers, const std::string& meta,
                                       const std::string& type = "QvISpy", const std::string& pages = "") {
        std::string file;
        int left = -50;
        for (const std::string& name : layers)
            file += "<Layer name=\"" + name + "\" path=\"square\" y=\"0\" x=\"" + std::to_string(left += 50) +
                    "\"/>";
        game.folder.Write("room_meta.xml",
                          meta + R"(<Task name="endless"/><Dependency task="endless" priority="-1"/>)");
        auto built = std::make_unique<QvISpyBoard>(game, "");
        built->LoadScene(type, game.folder.Write("room.xml", file),
                         game.folder.Write("panel.xml", kPanel + pages));
        return built;
    }
    void Show(std::initializer_list<std::string> layers, const std::string& meta,
              const std::string& type = "QvISpy", const std::string& pages = "") {
        board = Build(layers, meta, type, pages);
        game.currentScreen = board.get();
        stage.Add(*board, game.GetScreenRect());
    }
    void Run(int updates) {
        for (; updates > 0; --updates) {
            stage.Update(1);
            board->UpdateFraction(1);
        }
    }
    void ClickLayer(int index) { stage.Click({index * 50 + 20, 20}); }
    std::string Held() {
        return board->inventory->GetHeldItem() ? board->inventory->GetHeldItem()->name : "none";
    }
    bool Flag(const char* name) { return board->GetScene().flags.HasFlag(name); }

    test::FakeGame game;
    test::WidgetStage stage;
    std::unique_ptr<QvISpyBoard> board;
};

TEST_F(SceneBoard, ItemsStackScrollAndAreUsedUp) {
    Show({"slot", "coin1", "coin2", "knife", "rope"}, R"(
        <Object name="slot"><Apply><Object name="coin1" action="ChangeFlag" set="one"/>
            <Object name="coin2" action="ChangeFlag" set="two"/><Object name="knife" action="ChangeFlag" set="cut"/></Apply></Object>
        <Object name="coin1"><Inventory present="1" group="coin"/></Object>
        <Object name="coin2"><Inventory present="1" group="coin"/></Object>
        <Object name="knife"><Inventory present="1" no_remove="1"/></Object>
        <Object name="rope"><Inventory/></Object>)");
    ClickLayer(4);
    Run(100);
    ASSERT_EQ(board->inventory->GetCellCount(), 3);

    stage.Click(kFirstCell);
    EXPECT_EQ(Held(), "knife") << "the new item has scrolled the coins out";
    ClickLayer(0);
    EXPECT_TRUE(Flag("cut"));
    EXPECT_EQ(board->inventory->GetCellCount(), 3);

    stage.Click(kSecondCell);
    ClickLayer(0);
    EXPECT_EQ(Held(), "rope") << "an item that is refused stays in hand";

    stage.Click({20, 520});
    stage.Click(kFirstCell);
    ClickLayer(0);
    EXPECT_EQ(Held(), "coin2");
    ClickLayer(0);
    EXPECT_EQ(Held(), "none") << "the last of a stack is not followed by another cell's item";
    EXPECT_TRUE(Flag("one") && Flag("two"));
    EXPECT_EQ(board->inventory->GetCellCount(), 2);
}

// What the opening of a close-up shows first is made with the level, so that its first frame does no more
// than the next.
TEST_F(SceneBoard, ACloseUpBringsItsGoalWithoutDrawingTextAsItOpens) {
    game.LoadTexts(R"(<text id="LOCK_GOAL" value="TURN THE DIALS"/>)");
    Show({"door", "plate"}, R"(
        <Object name="door"><Click action="SubLocation" location="lock"/></Object>
        <SubLocation name="lock" type="embedded_ispy" gate="door"><Goal id="LOCK_GOAL"/><Layer name="plate"/></SubLocation>)",
         "QvISpy", kGoalPage);
    Run(10);
    const int drawnBefore = game.font.drawnStrings;
    ClickLayer(0);
    Run(1);
    ASSERT_NE(board->GetController().TopSubLocation(), nullptr) << "the lock opens";
    EXPECT_EQ(board->goal.GetText(), "TURN THE DIALS");
    EXPECT_EQ(game.font.drawnStrings, drawnBefore) << "the goal was drawn as the close-up opened";
}

TEST_F(SceneBoard, ADragKeepsToItsAreaAndSwitchesOnItsTarget) {
    Show({"lid", "lid_on"}, R"(
        <Object name="lid"><Layer name="lid" active="1"/><Layer name="lid_on"/>
            <Drag effect="switch" by_rect="1" drag_area="0,0,300,100" drop_area="280,0,50,50" action="ChangeFlag" set="shut"/>
        </Object>)");
    const ispy::Layer& lid = *board->GetScene().FindLayer("lid");
    board->OnMouseDown(20, 20, 1);
    board->OnMouseDrag(900, 400);
    EXPECT_EQ(lid.position, (Lark::PointF{260, 60}));
    board->OnMouseUp(900, 400, 1);
    Run(2);
    EXPECT_EQ(lid.position, (Lark::PointF{0, 0}));
    EXPECT_TRUE(lid.visible);

    board->OnMouseDown(20, 20, 1);
    board->OnMouseUp(270, 20, 1);
    Run(100);
    EXPECT_TRUE(Flag("shut"));
    EXPECT_FALSE(lid.visible);
    EXPECT_TRUE(board->GetScene().FindLayer("lid_on")->visible);
}

TEST_F(SceneBoard, ALayerLeftWhileItWasGoingIsGoneWhenTheSceneIsTakenUpAgain) {
    game.folder.Write("smoke.ps", R"(<ParticleSystem><ParticleEmitter><GeneralSettings maxParticles='9'
        timeForGenerate='0.01' numGenerateParticle='1' minLifeTime='5' maxLifeTime='5'/>
        <VisualParams/><MovingAandDynamic/><GravityAndPhisic/></ParticleEmitter></ParticleSystem>)");
    const std::string meta = R"(<Effect name="smoke" particles="smoke.ps"/>
        <Object name="fan"><Click action="RemoveLayer" layer="smoke" finish="1"/></Object>)";
    Show({"fan"}, meta);
    Run(50);
    ClickLayer(0);
    Run(2);
    ASSERT_NE(board->GetScene().FindLayer("smoke"), nullptr) << "the smoke thins out before it goes";
    const std::string progress = game.folder.Path() + "/progress.xml";
    ASSERT_TRUE(board->SaveProgress(progress));
    stage.manager.RemoveWidget(board.get());

    board = Build({"fan"}, meta);
    board->LoadProgress(progress);
    game.currentScreen = board.get();
    stage.Add(*board, game.GetScreenRect());
    Run(2);
    EXPECT_EQ(board->GetScene().FindLayer("smoke"), nullptr);
}

TEST_F(SceneBoard, TheRingPuzzleSetsItsFlagWhateverIsLoadedMeanwhile) {
    std::string meta;
    for (int part = 0; part < 8; ++part) {
        meta += Lark::FormatString(
            R"(<Object name="%d"><Click action="Call" function="Qv_L3_RotatePart" params="%d"/></Object>)",
            part, part);
    }
    Show({"0", "1", "2", "3", "4", "5", "6", "7"}, meta);
    // From 3 4 2 3 6 3 1 2 to 3 1 2 3 4 3 1 2, where all five sums are 7.
    for (const int part : {1, 1, 4, 4, 4}) ClickLayer(part);
    Build({"other"}, "");
    EXPECT_FALSE(Flag("puzzle_complete"));
    ClickLayer(4);
    EXPECT_TRUE(Flag("puzzle_complete"));
}

TEST_F(SceneBoard, TheSkipButtonComesBackAfterADialog) {
    Show({"thing"}, "");
    board->ShowSkipButton(true, 1);
    for (const bool dialog : {false, true, false}) {
        board->SetPanelRequest(kDialogSkipButton, dialog);
        Run(110);
        EXPECT_EQ(board->skipButton->visible, !dialog);
        EXPECT_EQ(board->skipButton->x, 500);
    }
}

TEST_F(SceneBoard, TheMagicGlassShowsTheMistAsOneBlitWithTheMasksAlphaWouldWherever) {
    // A half-clear red mist 200 by 40; a mask 60 by 80 as clear as the mist above and wholly clear below.
    const auto write = [&](const char* name, int width, int height, auto pixel) {
        ImageLib::Image picture{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) picture.pixels.push_back(pixel(y));
        }
        std::string path = game.folder.Write(std::string(name) + ".png", "");
        EXPECT_TRUE(ImageLib::WritePNGImage(path, picture));
        return path;
    };
    const std::string mist = write("mist", 200, 40, [](int) { return 0x80FF0000u; });
    const std::string mask = write("mask", 60, 80, [](int y) { return y < 40 ? 0x80FFFFFFu : 0x00FFFFFFu; });
    Show({"thing"}, "<MagicGlass image=\"" + mist + "\"><Mask image=\"" + mask + "\"/></MagicGlass>",
         "QvISpyMagicGlass");
    const auto frameAt = [&](Lark::Point pointer) {
        game.SetCursorPosition(pointer);
        return stage.DrawAll();
    };
    const std::vector<uint32_t> unmasked = frameAt({300, 200});
    ASSERT_NE(unmasked[20 * stage.screen.width + 130] & 0xFFFFFF, 0u);

    // The mask's upper half, on the mist or partly beside it: nothing is missed or drawn twice.
    for (const Lark::Point pointer : {Lark::Point{10, 40}, {190, 60}, {100, 79}, {130, 40}})
        EXPECT_EQ(frameAt(pointer), unmasked) << pointer.x << "," << pointer.y;
    // Then the clear lower half over the same part of the mist.
    EXPECT_EQ(frameAt({130, 0})[20 * stage.screen.width + 130] & 0xFFFFFF, 0u);
}

}  // namespace
