#include "ispy/object.h"

#include "ispy/scene_fixture.h"

namespace ispy {
namespace {

using testing::ElementsAre;
using ObjectTest = test::SceneTest;

constexpr const char* kThreeLayers =
    "<Layer name='r' path='red'/><Layer name='g' path='green'/><Layer name='b' path='blue'/>";

TEST_F(ObjectTest, ItemPatterns) {
    // Each letter says whether an empty hand, the knife or the axe matches.
    const struct {
        std::string pattern, handler, message;
    } cases[] = {
        {"", "yyy", "yyy"},          {"knife", "nyn", "nyn"},
        {"*tools", "nny", "nny"},    {",axe, knife", "nyy", "nnn"},
        {"axe,knife", "nnn", "nnn"}, {"[none]", "nnn", "ynn"},
        {"!knife", "nnn", "yny"},    {"!*tools", "nnn", "yyn"},
    };
    for (const auto& each : cases) {
        Load("<None/>",
             "<Object name='knife'><Inventory/></Object>"
             "<Object name='axe'><Inventory group='tools'/></Object>"
             "<Object name='log'><Apply><Object name='" +
                 each.pattern +
                 "' action='Call'/></Apply>"
                 "<Messages><Click object='" +
                 each.pattern + "'/></Messages></Object>");
        std::string handler, message;
        for (const char* item : {"", "knife", "axe"}) {
            handler += TheObject("log").OnApply(level->FindObject(item)) ? 'y' : 'n';
            message += TheObject("log").FindMessage(MessageKind::Click, level->FindObject(item)) ? 'y' : 'n';
        }
        EXPECT_EQ(handler, each.handler) << each.pattern;
        EXPECT_EQ(message, each.message) << each.pattern;
    }
}

TEST_F(ObjectTest, TheFirstMessageWhoseConditionHoldsIsShown) {
    Load("<None/>", R"(<Object name='o'><Messages><Click message='clicked'/>
        <Hover condition='open' message='ajar'/><Hover message='shut'/><Hover message='never'/></Messages></Object>)");
    TheObject("o").FindMessage(MessageKind::Hover, nullptr);
    level->flags.AddFlags("open");
    TheObject("o").FindMessage(MessageKind::Hover, nullptr);
    EXPECT_THAT(controller.calls, ElementsAre("hint o shut", "hint o ajar"));
}

TEST_F(ObjectTest, AutoRemovedFlagsLastOnePassAndStartNoOther) {
    Load("<None/>", R"(
        <Object name='a'><FlagChanged state='ring' auto_remove='1' action='Call' function='first'/></Object>
        <Object name='b'><FlagChanged>
            <Flags state='ring' action='Call' function='second'/>
            <Flags state='!ring' once='1'><Action name='Call' function='late' condition='ready'/></Flags>
        </FlagChanged></Object>)");
    level->flags.AddFlags("ring");
    Play(kTimeStep);
    EXPECT_THAT(controller.calls, ElementsAre("call first a ", "call second b "));
    EXPECT_FALSE(level->flags.HasFlag("ring"));
    EXPECT_FALSE(level->flags.changed);

    // A handler that is to run once is not used up while none of its actions can run.
    controller.calls.clear();
    for (const char* flag : {"x", "ready", "y"}) {
        level->flags.AddFlags(flag);
        Play(0.1f);
    }
    EXPECT_THAT(controller.calls, ElementsAre("call late b "));
}

TEST_F(ObjectTest, StartsInItsActiveState) {
    Load(kThreeLayers, R"(<Object name='o' shadow='b' visible='1'>
        <Layer name='missing'/><Layer name='r' active='1'/><Layer name='g'/></Object>)");
    Object& object = TheObject("o");
    EXPECT_EQ(object.GetCurrentLayer(), &TheLayer("r"));
    EXPECT_FALSE(TheLayer("g").visible);
    object.SetVisible(false);
    EXPECT_EQ(ColorAt(5, 5), 0u);
    object.NextState(false);
    object.NextState(false);
    EXPECT_EQ(object.GetCurrentLayer(), &TheLayer("g"));
}

TEST_F(ObjectTest, InventoryRecordsFallBackOnTheScenePicture) {
    Load(kThreeLayers, R"(
        <Object name='r'><Clicker task_name='find_r'/><Inventory group='ignored'/></Object>
        <Object name='g' contour='blue'><Inventory>
            <Part image='blue' object='b' x='3' present='1'/><Part object='ghost'/><Task name='mend'/>
        </Inventory></Object>
        <Object name='b'/>)");
    const InventoryItemInfo& whole = *TheObject("r").inventoryItem;
    EXPECT_EQ(whole.cursorPicture, TheLayer("r").GetImage());
    EXPECT_EQ(whole.tooltip, "find_r_tip");
    EXPECT_EQ(TheObject("r").taskName, "find_r");
    EXPECT_EQ(TheObject("r").taskView, TaskView::Text);

    const InventoryItemInfo& pieces = *TheObject("g").inventoryItem;
    EXPECT_FALSE(pieces.picture);
    EXPECT_FALSE(pieces.allPartsPresent);
    EXPECT_EQ(pieces.parts.at(0).object, &TheObject("b"));
    EXPECT_EQ(pieces.parts.at(1).object, nullptr);
    EXPECT_THAT(pieces.taskNames, ElementsAre("mend"));
    EXPECT_EQ(TheObject("g").taskName, "g");
    EXPECT_EQ(TheObject("g").taskView, TaskView::Contour);
}

TEST_F(ObjectTest, DroppingEndsTheDrag) {
    Load(kThreeLayers, R"(<Object name='r'><Drag highlight='g' effect='Switch' drop_area='1 2 3 4'
        sound_pickup='up' sound_drop='down' action='ChangeFlag' set='placed'/></Object>)");
    Object& object = TheObject("r");
    EXPECT_FALSE(TheLayer("g").visible);
    EXPECT_EQ(object.drag->effect, DropEffect::Fly);
    EXPECT_EQ(object.drag->dropArea, Lark::Rect(1, 2, 3, 4));
    object.OnDragStart();
    object.OnDragCancel();
    EXPECT_FALSE(object.drag->done);
    EXPECT_TRUE(object.OnDrop());
    EXPECT_TRUE(object.drag->done);
    EXPECT_TRUE(level->flags.HasFlag("placed"));
    EXPECT_THAT(game.sounds.played, ElementsAre("up", "down", "down"));
}

TEST_F(ObjectTest, HintsFollowTheFlags) {
    Load("<None/>", R"(<Object name='o'><Hint flags='dark' msg='light_it' unlocked='lamp'>
        <Message flags='dark | shut' msg='open_it'/></Hint></Object>)");
    const Object& object = TheObject("o");
    EXPECT_FALSE(object.IsHintLocked());
    EXPECT_TRUE(object.HintUsesDefault());
    level->flags.AddFlags("shut");
    EXPECT_EQ(object.GetHintMessage(), "open_it");
    level->flags.AddFlags("dark");
    EXPECT_EQ(object.GetHintMessage(), "light_it");
    EXPECT_TRUE(object.IsHintLocked());
    EXPECT_FALSE(object.HintUsesDefault());
    level->flags.AddFlags("lamp");
    EXPECT_FALSE(object.IsHintLocked());
}

TEST_F(ObjectTest, EachStateMayHaveItsOwnHighlight) {
    Load(kThreeLayers, R"(<Object name='o'>
        <Layer name='r' active='1'/><Layer name='g'><Highlight type='hand_point_star'/></Layer></Object>)");
    Object& object = TheObject("o");
    EXPECT_FALSE(object.HasHighlight());
    object.NextState(true);
    EXPECT_TRUE(object.IsHandPointObject());
    object.enabled = false;
    EXPECT_FALSE(object.HasHighlight());
}

}  // namespace
}  // namespace ispy
