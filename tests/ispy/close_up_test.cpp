#include <string>

#include "scene_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class CloseUpTest : public test::SceneTest {
protected:
    /// A red chest at the screen's corner opens a green drawer, on which a blue key lies half.
    void LoadChest(const std::string& attributes, const std::string& children = {}) {
        Load(R"(<Layer name="chest" path="red"/><Layer name="drawer" path="green" x="400" y="300"/>
                <Layer name="key" path="blue" x="450" y="300"/>)",
             R"(<Object name="chest"><Click action="SubLocation" location="inside"/></Object>
                <Object name="key"><Click><Action name="ChangeFlag" set="has_key" condition="lamp_lit"/>
                    <Action name="RemoveLayer" layer="key"/></Click></Object>
                <SubLocation name="inside" )" +
                 attributes + R"(><Layer name="drawer"/><Layer name="key"/><Object name="key"/>)" + children +
                 "</SubLocation>");
        level->RunStartActions();
    }
    ispy::SubLocationBase& Inside() { return *level->FindSubLocation("inside"); }
};

TEST_F(CloseUpTest, ItOpensOverTheBlurredSceneYieldsAnObjectAndHandsItsFlagsBack) {
    LoadChest(R"(type="embedded_ispy")");
    level->flags.AddFlags("lamp_lit");
    EXPECT_EQ(ColorAt(420, 350), 0u);

    ASSERT_TRUE(Click(50, 50));
    Play(0.5f);
    EXPECT_NEAR(ColorAt(420, 350) >> 8, 127, 3);
    EXPECT_EQ(NameAt(520, 350), "none");
    Play(0.6f);
    EXPECT_EQ(ColorAt(520, 350), kBlue);
    EXPECT_NEAR(game.Pixel(50, 50) >> 16, 127, 3);
    EXPECT_NEAR(game.Pixel(101, 50) >> 16, 127.0 * 2 / 7, 3);

    EXPECT_FALSE(Click(420, 350));
    ASSERT_TRUE(Click(520, 350));
    EXPECT_FALSE(level->flags.HasFlag("has_key"));
    ASSERT_TRUE(Click(900, 700));
    Play(0.1f);
    EXPECT_EQ(ColorAt(520, 350), 0u) << "the still keeps a ghost of the key";
    Play(1);

    EXPECT_EQ(controller.level, level.get());
    EXPECT_TRUE(level->flags.HasFlag("has_key"));
    EXPECT_EQ(ColorAt(50, 50), kRed);
    EXPECT_THAT(controller.calls, ElementsAre("opened inside", "tutorial inside", "closed inside"));
}

TEST_F(CloseUpTest, EachOpeningStartsFromTheSceneAsItIsThen) {
    LoadChest(R"(type="embedded_ispy")");
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(Click(50, 50)) << opening;
        Play(0.5f);
        EXPECT_NEAR(ColorAt(50, 50) >> 16, 0xFF - 127 / 2.0, 4) << "red half under its darkened blur";
        Play(0.6f);
        EXPECT_NEAR(ColorAt(50, 50) >> 16, 127, 3);
        ASSERT_TRUE(Click(900, 700));
        Play(0.5f);
        ColorAt(50, 50);
        Play(0.6f);
        ASSERT_EQ(controller.level, level.get());
    }

    TheLayer("chest").visible = false;
    ASSERT_TRUE(level->ShowSubLocation("inside", true));
    EXPECT_EQ(ColorAt(50, 50), 0u) << "the still keeps a ghost of the chest";
    Play(0.5f);
    EXPECT_EQ(ColorAt(50, 50), 0u) << "the blur keeps a ghost of the chest";
}

TEST_F(CloseUpTest, TheControllerHearsOnlyOfChangesThatHappen) {
    LoadChest(R"(type="embedded_ispy")");
    const auto ask = [this](std::initializer_list<bool> requests) {
        for (const bool show : requests) level->ShowSubLocation("inside", show);
        Play(1.1f);
    };
    ask({false, true, true, false});
    ask({true, false, false, true});
    EXPECT_THAT(controller.calls, ElementsAre("opened inside", "tutorial inside", "closed inside"));
    EXPECT_EQ(controller.level, level.get());
}

TEST_F(CloseUpTest, OneThatItsOwnScriptClosesAtOnceWasNeverOpen) {
    LoadChest(R"(type="embedded_ispy" no_fade="1")",
              R"(<OpenActions action="SubLocation" location="inside" show="0"/>)");
    Click(50, 50);
    EXPECT_THAT(controller.calls, ElementsAre("tutorial inside"));
    EXPECT_EQ(controller.level, level.get());
}

TEST_F(CloseUpTest, AModalOneIsLeftOnlyByItsScript) {
    LoadChest(R"(type="embedded_ispy" no_fade="1" modal="1" skip="1" skip_time="5")",
              R"(<Goal id="GOAL"/><Layer name="lid"/><Object name="moth"/>
                 <OpenActions action="ChangeFlag" set="opened"/>
                 <OnSkip action="SubLocation" location="inside" show="0"/>)");
    EXPECT_THAT(game.log, Contains("WARNING: Layer lid not found for sublocation inside"));
    EXPECT_THAT(game.log, Contains("WARNING: Object moth not found for sublocation inside"));
    EXPECT_EQ(Inside().GetGoalText(), "Undefined text: GOAL");

    Click(50, 50);
    Click(900, 700);
    EXPECT_NE(controller.level, level.get());
    Inside().Skip();
    EXPECT_EQ(controller.level, level.get());
    EXPECT_TRUE(level->flags.HasFlag("opened"));
    EXPECT_THAT(board.calls, ElementsAre("skip after 5", "no skip"));
}

TEST_F(CloseUpTest, TheScriptOfAClosedOneCanStillNameCloseUps) {
    LoadChest(R"(type="embedded_ispy")", R"(<StartActions><Action name="SubLocation" location="nowhere"/>
                                            <Action name="SubLocation" location="inside"/></StartActions>)");
    EXPECT_THAT(controller.calls, ElementsAre("opened inside"));
}

TEST_F(CloseUpTest, TheyStack) {
    Load(R"(<Layer name="chest" path="red"/><Layer name="drawer" path="green" x="400"/>)",
         R"(<Object name="drawer"><Click action="SubLocation" location="second"/></Object>
            <SubLocation name="first" type="embedded_ispy"><Layer name="drawer"/><Object name="drawer"/></SubLocation>
            <SubLocation name="second" type="embedded_ispy"><OpenActions action="ChangeFlag" set="deep"/></SubLocation>)");
    level->ShowSubLocation("first", true);
    for (const int x : {450, 450, 900}) {
        Play(1.1f);
        ASSERT_TRUE(Click(x, 50));
    }
    Play(1.1f);
    EXPECT_THAT(controller.calls, ElementsAre("opened first", "tutorial first", "opened second",
                                              "tutorial second", "closed second", "closed first"));
    EXPECT_TRUE(level->flags.HasFlag("deep"));
}

TEST_F(CloseUpTest, ATextWrapsAtTheWidthOfItsLayer) {
    game.LoadTexts(R"(<text id="NOTE" value="AAAAAAAA BBBBBBBB"/>)");
    LoadChest(R"(type="embedded_text" no_fade="1")",
              R"(<Text text="NOTE" color="FF0000FF" align="-1" on_layer="drawer" x="4" y="6"/>)");
    Click(50, 50);
    EXPECT_EQ(ColorAt(404, 306), kRed);
    EXPECT_EQ(ColorAt(403, 306), kGreen);
    EXPECT_EQ(game.Pixel(404, 320), kRed);
}

}  // namespace
