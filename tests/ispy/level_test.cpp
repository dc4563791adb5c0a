#include "ispy/level.h"

#include "base/diag/warning.h"
#include "ispy/multi_screen_level.h"
#include "ispy/scene_fixture.h"
#include "ispy/scrolling_level.h"

namespace ispy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelTest : public test::SceneTest {
protected:
    std::string LayerNames() const {
        std::string names;
        for (const auto& layer : level->GetLayers()) names += layer->GetName() + " ";
        return names;
    }
};

TEST_F(LevelTest, LoadsBothFilesInOrderWithTheirOffsets) {
    Load("<Offset x='10' y='20'/><Layer name='sky' path='blue'/><Layer name='door' path='red' x='50'/>", R"(
        <Task name='t' object='door' hidden='1'/><Task name='u' object='ghost'/>
        <Object name='door' initial_flags='shut'>
            <Drag destination='1,2'/><FlagChanged state='shut' action='ChangeFlag' set='noticed'/>
        </Object>
        <Effect name='lowest' before='sky'/><Effect name='mist' after='sky'/><Effect name='lost' after='ghost'/>
        <Group name='group'/>
        <Dependency task='t' next='old'/><Dependency task='t' tasks='a b;c|d.e' priority='2'/>
        <Offset x='1000' y='2000'/>)");
    EXPECT_EQ(LayerNames(), "lowest sky mist door group lost [top] ");
    EXPECT_EQ(level->GetObjects().back()->GetCurrentLayer(), &TheLayer("[top]"));
    EXPECT_EQ(ColorAt(9, 20), 0u);
    EXPECT_EQ(ColorAt(10, 20), kBlue);
    EXPECT_EQ(ColorAt(60, 20), kRed);
    EXPECT_EQ(TheObject("door").drag->destination, (Lark::Point{1001, 2002}));

    ASSERT_EQ(level->tasks.size(), 2u);
    EXPECT_EQ(level->tasks[0].object, &TheObject("door"));
    EXPECT_EQ(level->tasks[1].object, nullptr);
    EXPECT_THAT(level->dependencies.at("t").tasks, ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_EQ(level->dependencies.at("t").next, "");

    Play(0.1f);
    EXPECT_EQ(level->flags.ToText(), "shut , ");
}

TEST_F(LevelTest, StaysEmptyAndNamesTheFileThatItCannotRead) {
    const Lark::WarningCapture warnings;
    Load("<Layer name='a' path='red'/>", "<Object name=");
    EXPECT_TRUE(warnings.Mentions("room_meta.xml"));
    EXPECT_EQ(LayerNames(), "");

    SimpleXml meta;
    level->LoadLevel(game.folder.Write("lone.xml", "<Layer name='a' path='red'/>"), meta);
    EXPECT_TRUE(warnings.Mentions("lone_meta.xml"));
    EXPECT_EQ(LayerNames(), "");
}

TEST_F(LevelTest, AKeyOnTheDoorSetsAFlagWhoseHandlerAndTimerFadeALayerIn) {
    Load(R"(<Layer name='door' path='red'/><Layer name='key' path='blue' x='400'/>
            <Layer name='light' path='green' x='200' visible='0'/>)",
         R"(
        <Object name='key'><Inventory/></Object>
        <Object name='door'><Apply object='key' action='ChangeFlag' set='open' sound='creak'/></Object>
        <Object name='light'>
            <FlagChanged state='open' once='1' action='Timer' id='dawn' time='1'/>
            <OnTimer timer_id='dawn' action='LayerState' layer='light' visible='1' fade_time='1'/>
        </Object>)");
    EXPECT_FALSE(Click(50, 50, &TheObject("light")));
    EXPECT_TRUE(Click(50, 50, &TheObject("key")));
    EXPECT_THAT(game.sounds.played, ElementsAre("creak"));
    Play(0.95f);
    EXPECT_FALSE(TheLayer("light").visible);
    Play(0.55f);
    EXPECT_NEAR(ColorAt(250, 50) >> 8, 128, 8);
    EXPECT_EQ(NameAt(250, 50), "none");
    Play(0.6f);
    EXPECT_EQ(ColorAt(250, 50), kGreen);
    EXPECT_EQ(NameAt(250, 50), "light");
}

TEST_F(LevelTest, TimersRepeatRestartAndStop) {
    Load("<None/>", R"(<Object name='o'><OnTimer>
        <Timer timer_id='once' action='Call' function='once'/><Timer timer_id='again' action='Call' function='again'/>
    </OnTimer></Object>)");
    level->SetTimer("once", 1, 1, false);
    Play(0.9f);
    level->SetTimer("once", 1, 1, false);
    Play(0.9f);
    EXPECT_THAT(controller.calls, IsEmpty());
    Play(5);
    EXPECT_THAT(controller.calls, ElementsAre("call once o "));

    controller.calls.clear();
    level->SetTimer("again", 1, 2, true);
    Play(60);
    level->StopTimer("again");
    Play(60);
    EXPECT_NEAR(controller.calls.size(), 40, 6);
}

TEST_F(LevelTest, ARemovedLayerStaysUntilItsParticlesAreGone) {
    game.folder.Write("smoke.ps", R"(<ParticleSystem><ParticleEmitter><GeneralSettings maxParticles='9'
        timeForGenerate='0.01' numGenerateParticle='1' minLifeTime='1' maxLifeTime='1'/>
        <VisualParams/><MovingAandDynamic/><GravityAndPhisic/></ParticleEmitter></ParticleSystem>)");
    Load("<None/>", "<Effect name='smoke' particles='smoke.ps'/>");
    Play(0.1f);
    level->RemoveLayer("smoke", true);
    level->RemoveLayer("smoke", true);
    Play(0.02f);
    EXPECT_EQ(LayerNames(), "smoke [top] ");
    Play(20);
    EXPECT_EQ(LayerNames(), "[top] ");
}

TEST_F(LevelTest, TheLowestOfEqualNamesAnswers) {
    Load("<Layer name='twin' path='red'/><Layer name='twin' path='blue' x='1'/>");
    level->MoveLayer(&TheLayer("twin"), "", Placement::OnTop);
    EXPECT_EQ(TheLayer("twin").GetBounds().x, 1);
    const auto detached = level->DetachLayer("twin");
    EXPECT_EQ(TheLayer("twin").GetBounds().x, 0);
}

TEST_F(LevelTest, FinishActionsCanBeSpent) {
    Load("<None/>",
         "<StartActions action='Message' message='hi'/><FinishActions action='Message' message='bye'/>");
    level->RunStartActions();
    for (const bool clear : {false, true, true, false}) level->RunFinishActions(clear);
    EXPECT_THAT(controller.calls, ElementsAre("hint none hi", "hint none bye", "hint none bye"));
}

TEST_F(LevelTest, TheDebugOverlayShowsTheFlagsAndTheMaskUnderTheCursor) {
    Load("<Layer name='a' path='red' x='300' y='300' mask='blue' mask_x='600' mask_y='300'/>");
    level->DrawDebugInfo({650, 350}, game.BeginFrame(), {100, 30}, {500, 0}, {0, 255, 0});
    EXPECT_NEAR(game.Pixel(650, 350), 180, 2);
    EXPECT_NEAR(game.Pixel(505, 5) >> 8, 150, 2);
}

TEST_F(LevelTest, AWideSceneScrollsItsPictureItsClicksAndItsItems) {
    auto& wide = Load<ScrollingLevel>(
        "<Layer name='well' path='green' x='1500' y='900'/><Layer name='coin' path='red'/>", R"(
        <ScrollInfo><Offset x='1000' y='500'/><Dimension x='2048' y='1536'/></ScrollInfo>
        <Object name='well'><Apply object='coin'/></Object><Object name='coin'><Inventory/></Object>)");
    EXPECT_EQ(wide.dimension, (Lark::Point{2048, 1536}));
    EXPECT_EQ(ColorAt(500, 400), kGreen);
    EXPECT_EQ(NameAt(500, 400), "well");
    EXPECT_EQ(wide.WorldToScreen({1500, 900}), (Lark::PointF{500, 400}));
    EXPECT_EQ(wide.ObjectUnderItem(&TheObject("coin"), 451, 400), &TheObject("well"));
    EXPECT_EQ(wide.ObjectUnderItem(&TheObject("coin"), 450, 400), nullptr);
    wide.scrollOffset = {};
    EXPECT_EQ(NameAt(50, 50), "coin");
}

class PagesTest : public test::SceneTest {
protected:
    /// Returns how long it took.
    float ScrollToEnd() {
        float seconds = 0;
        while (strip.UpdateScroll(kTimeStep) == ScrollState::Scrolling) seconds += kTimeStep;
        return seconds;
    }

    MultiScreenLevel& strip = Load<MultiScreenLevel>(
        R"(<Layer name='a' path='red' x='100'/><Layer name='b' path='green' x='1124'/>
           <Layer name='c' path='blue' x='2900'/><Layer name='across' path='blue' x='1000' y='200'/>)",
        R"(<Pages count='3' scroll_time='2'/>
           <Object name='a'><Clicker/></Object><Object name='b'><Clicker/></Object>
           <Object name='c'><Clicker/></Object>)");
};

TEST_F(PagesTest, SkipsCompletePagesAndWrapsRound) {
    TheObject("b").found = true;
    ASSERT_TRUE(strip.ScrollToNextPage(0.5f));
    EXPECT_FALSE(strip.ScrollToNextPage(0));
    EXPECT_TRUE(game.IsInputLocked());
    EXPECT_EQ(NameAt(150, 50), "none");
    EXPECT_NEAR(ScrollToEnd(), 4.5f, 0.02f);
    EXPECT_FALSE(game.IsInputLocked());
    EXPECT_EQ(NameAt(900, 50), "c");
    EXPECT_TRUE(strip.IsOnCurrentPage(&TheObject("c")));
    EXPECT_FALSE(strip.IsOnCurrentPage(&TheObject("a")));

    // Half-way, the first page comes in from the right of the last.
    ASSERT_TRUE(strip.ScrollToNextPage(0));
    strip.UpdateScroll(1);
    EXPECT_EQ(ColorAt(900 - 512, 50), kBlue);
    EXPECT_EQ(ColorAt(512 + 150, 50), kRed);
    EXPECT_NEAR(ScrollToEnd(), 1, 0.02f);
    EXPECT_EQ(NameAt(150, 50), "a");

    TheObject("c").found = true;
    EXPECT_FALSE(strip.ScrollToNextPage(0));
}

TEST_F(PagesTest, ShareALayerAcrossTheirEdgeUntilItIsRemoved) {
    EXPECT_EQ(ColorAt(1010, 250), kBlue);
    strip.ScrollToNextPage(0);
    ScrollToEnd();
    EXPECT_EQ(ColorAt(10, 250), kBlue);
    strip.RemoveLayer("across", false);
    EXPECT_EQ(ColorAt(10, 250), 0u);
}

TEST_F(PagesTest, LeavingInMidScrollFreesTheMouse) {
    strip.ScrollToNextPage(0);
    level.reset();
    EXPECT_FALSE(game.IsInputLocked());
}

}  // namespace
}  // namespace ispy
