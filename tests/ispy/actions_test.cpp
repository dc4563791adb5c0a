#include "base/diag/warning.h"
#include "ispy/actions/action.h"
#include "ispy/scene_fixture.h"

namespace ispy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionsTest : public test::SceneTest {
protected:
    /// A click on "button" runs the actions; "lamp" has three states and "fan" is animated.
    void Script(const std::string& actions) {
        Load(R"(<Layer name='button' path='red' y='600'/>
                <Layer name='r' path='red'/><Layer name='g' path='green'/><Layer name='b' path='blue'/>
                <Layer name='fan' path='green' x='200' fps='1'><Image path='blue'/></Layer>
                <Layer name='cover' path='red' x='250'/>)",
             "<Object name='button'><Click>" + actions + R"(</Click></Object>
                <Object name='lamp'><Layer name='r' active='1'/><Layer name='g'/><Layer name='b'/></Object>
                <Object name='fan'><Clicker task_name='air'/></Object><Object name='cover' visible='0'/>)");
    }
    bool Press() { return Click(50, 650); }
};

TEST_F(ActionsTest, ConditionsSeeEarlierActionsAndOnceIsOnce) {
    Script(R"(<Action name='changeflag' set='x' once='1'/>
              <Action name='NoSuchAction' condition='x' sound='ping' once='1'/>
              <Action name='Call' condition='!x'/>)");
    EXPECT_TRUE(Press());
    EXPECT_FALSE(Press());
    EXPECT_THAT(game.sounds.played, ElementsAre("ping"));
    EXPECT_EQ(TheObject("button").clickActions[0]->GetTypeName(), "ispy::ChangeFlagAction");
}

TEST_F(ActionsTest, FlagConditionsAreJudgedBeforeAnyChange) {
    Script("<Action name='ChangeFlag' set='a,both' clear='both'><Condition state='a' set='b'/></Action>");
    Press();
    EXPECT_EQ(level->flags.ToText(), "a , ");
    Press();
    EXPECT_EQ(level->flags.ToText(), "a , b , ");
}

TEST_F(ActionsTest, SwitchLayerGoesRoundAndSurvivesHastyClicks) {
    Script("<Action name='SwitchLayer' target='lamp'/>");
    for (const uint32_t color : {kGreen, kBlue, kRed}) {
        Press();
        Play(0.6f);
        EXPECT_EQ(ColorAt(50, 50), color);
    }
    for (int click = 0; click < 4; ++click) {
        Press();
        Play(0.1f);
    }
    Play(1);
    EXPECT_EQ(ColorAt(50, 50), kGreen);
    EXPECT_EQ(NameAt(50, 50), "lamp");
}

TEST_F(ActionsTest, SwitchLayerTurnsOneObjectIntoAnother) {
    Script("<Action name='SwitchLayer' target='lamp' layer='cover' fade_time='0.2'/>");
    Press();
    Play(0.3f);
    EXPECT_EQ(ColorAt(50, 50), 0u);
    EXPECT_EQ(NameAt(340, 50), "cover");
}

TEST_F(ActionsTest, StatesOfObjectsAndLayers) {
    Script(R"(<Action name='ObjectState' target='lamp' active='toggle' visible='0' delay='1'/>
              <Action name='LayerState' layer='fan' visible='0' fade_time='0' delay='5'/>)");
    Press();
    EXPECT_FALSE(TheObject("lamp").active);
    EXPECT_FALSE(TheLayer("fan").visible);
    Play(0.9f);
    EXPECT_EQ(ColorAt(50, 50), kRed);
    Play(1.2f);
    EXPECT_FALSE(TheLayer("r").visible);
    Press();
    EXPECT_TRUE(TheObject("lamp").active);
}

TEST_F(ActionsTest, PlayOneStopsAnAnimation) {
    Script(R"(<Action name='Animation' layer='fan' play='1' condition='!on'/>
              <Action name='Animation' target='fan' play='0' condition='on'/>)");
    Press();
    Play(1.5f);
    EXPECT_EQ(ColorAt(210, 50), kGreen);
    level->flags.AddFlags("on");
    Press();
    Play(1.5f);
    EXPECT_EQ(ColorAt(210, 50), kBlue);
}

TEST_F(ActionsTest, EffectsStartOnALaterObjectAndStopOrFinish) {
    for (const bool finish : {false, true}) {
        Script(
            R"(<Action name='StopEffects' target='lamp' condition='moving' finish=')" +
            std::to_string(finish) +
            R"('/><Action name='StartEffect' target='lamp' condition='!moving' effect='move' dst_y='400' end='1'/>)");
        Press();
        Play(0.5f);
        level->flags.AddFlags("moving");
        Press();
        Play(1);
        const int stoppedAt = finish ? 400 : 200;
        EXPECT_NEAR(TheLayer("r").GetBounds().y, stoppedAt, 2);

        level->flags.RemoveFlags("moving");
        Press();
        Play(1.1f);
        EXPECT_NEAR(TheLayer("r").GetBounds().y, stoppedAt + 400, 2);
    }
}

TEST_F(ActionsTest, LayersAreReorderedAndRemoved) {
    Script(R"(<Action name='LayerState' layer='cover' visible='1' fade_time='0'/>
              <Action name='ZOrder' src_layer='cover' layer='fan' order='BEFORE'/>
              <Action name='RemoveLayer' layer='r'/><Action name='ZOrder' target='lamp'/>)");
    Press();
    EXPECT_EQ(ColorAt(260, 50), kGreen);
    EXPECT_EQ(ColorAt(340, 50), kRed);
    EXPECT_EQ(ColorAt(50, 50), 0u);
}

TEST_F(ActionsTest, ReachTheControllerAndTheBoard) {
    Script(R"(<Action name='CompleteTask' target='fan'/><Action name='CompleteTask' task='t' target='ghost'/>
              <Action name='FindObject' target='fan'/><Action name='Inventory' add='1'/>
              <Action name='Inventory' target='lamp'/><Action name='Call' function='f' params='1,2'/>
              <Action name='Message' message='m' target='fan'/><Action name='ActivateSpot' activate='1'/>
              <Action name='TutorialDialog' tutorial='t' dialog='unused'/><Action name='TutorialDialog' dialog='d'/>
              <Action name='Zoom' source='0 0 200 150' dest='0 0 800 600' time='1' delay='2'/>)");
    Press();
    EXPECT_THAT(controller.calls, ElementsAre("task air fan", "task t none", "find fan", "add button",
                                              "remove lamp", "call f button 1,2", "hint none m"));
    EXPECT_TRUE(controller.spotActive);
    EXPECT_THAT(board.calls, ElementsAre("tutorial t", "dialog d", "zoom 200 to 800 in 1 for 2"));
    EXPECT_EQ(board.zoomHandler, nullptr);
}

TEST_F(ActionsTest, TheJournalOnlyMovesForward) {
    const struct {
        std::string attributes;
        float value;
        std::vector<std::string> calls;
    } cases[] = {
        {"level='3'", 3.5f, {"OnJournalClosed"}},
        {"level='4' show='1'", 4, {"OpenJournal"}},
        {"sub_level='0.7'", 3.7f, {"OnJournalClosed"}},
        {"sub_level='0.2'", 3.5f, {"OnJournalClosed"}},
        {"", 3.5f, {}},
    };
    for (const auto& each : cases) {
        game.profile.journalValue = 3.5f;
        game.calls.clear();
        Script("<Action name='Journal' " + each.attributes + "/>");
        Press();
        EXPECT_FLOAT_EQ(game.profile.journalValue, each.value) << each.attributes;
        EXPECT_EQ(game.calls, each.calls) << each.attributes;
    }
}

TEST_F(ActionsTest, NamesThatLeadNowhereOnlyPlayTheSound) {
    const Lark::WarningCapture warnings;
    game.currentScreen = nullptr;
    for (const std::string type :
         {"ChangeFlag",  "SwitchLayer", "ObjectState",  "CompleteTask",   "StartEffect",
          "LayerState",  "FindObject",  "Animation",    "Call",           "StopEffects",
          "SubLocation", "Timer",       "Inventory",    "RemoveLayer",    "Zoom",
          "ZOrder",      "Message",     "ActivateSpot", "TutorialDialog", "Journal"}) {
        for (const std::string names : {"", "target='ghost' layer='ghost'", "target='blank' layer='blank'"}) {
            Load("<Layer name='blank' path='no/such/picture' mask='nor/this'/>",
                 "<Effect layer='ghost' effect='rotate'/><Object name='blank'/>"
                 "<Object name='bare' scale='2'><Click action='" +
                     type + "' " + names +
                     " visible='0' play='1' effect='move' sound='s' condition='!(('/>"
                     "<Use action='" +
                     type + "' " + names + " visible='0' play='1' effect='move' sound='s'/></Object>");
            level->controller = nullptr;
            game.sounds.played.clear();
            EXPECT_FALSE(TheObject("bare").OnClick());
            EXPECT_TRUE(TheObject("bare").OnUse());
            EXPECT_THAT(game.sounds.played, testing::Contains("s")) << type << " " << names;
            Play(0.1f);
            EXPECT_EQ(ColorAt(0, 0), 0u);
            EXPECT_EQ(NameAt(0, 0), "none");
        }
    }
    EXPECT_THAT(controller.calls, IsEmpty());
}

TEST_F(ActionsTest, ScriptsThatSetThemselvesOffComeToAnEnd) {
    Load("<Layer name='o' path='red'/>", R"(
        <Group name='self'><Layer name='self'/></Group>
        <Object name='o'>
            <FlagChanged state='tick | !tick' action='ChangeFlag'>
                <Condition state='tick' clear='tick'/><Condition state='!tick' set='tick'/>
                <Action name='Call' function='pass'/>
            </FlagChanged>
            <OnTimer timer_id='t' action='Timer' id='t' time='-1' multi='1'/>
            <Click action='SubLocation' location='box'/>
        </Object>
        <SubLocation name='box' type='embedded_ispy' no_fade='1'><OpenActions>
            <Action name='SubLocation' location='box' show='0'/><Action name='SubLocation' location='box'/>
            <Action name='Call' function='reopen'/>
        </OpenActions></SubLocation>)");
    level->flags.AddFlags("go");
    level->SetTimer("t", 0, 0, true);
    Play(0.1f);
    EXPECT_EQ(controller.calls.size(), 10u);

    struct Reopener : test::NotingController {
        void CallNamed(const std::string& /*name*/, Object* /*object*/,
                       const std::string& /*text*/) override {
            ++runs;
            outer->ShowSubLocation("box", false);
            outer->ShowSubLocation("box", true);
        }
        Level* outer = nullptr;
        int runs = 0;
    } reopener;
    reopener.level = reopener.outer = level.get();
    level->controller = &reopener;
    Click(50, 50);
    EXPECT_EQ(reopener.runs, 1);
}

}  // namespace
}  // namespace ispy
