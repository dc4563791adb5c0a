#include "ispy/layer.h"

#include "base/diag/warning.h"
#include "ispy/scene_fixture.h"

namespace ispy {
namespace {

using LayerTest = test::SceneTest;

TEST_F(LayerTest, ClicksHonourAlphaMasksAndSwitches) {
    game.AddPicture("alpha128", 100, 100, 0x80FFFFFF);
    game.AddPicture("alpha129", 100, 100, 0x81FFFFFF);
    game.AddPicture("dot", 10, 10);
    const struct {
        std::string attributes;
        Lark::Point click;
        std::string expected;
    } cases[] = {
        {"path='alpha129'", {50, 50}, "top"},
        {"path='alpha128'", {50, 50}, "below"},
        {"path='alpha128' by_rect='1'", {99, 99}, "top"},
        {"path='alpha128' by_rect='1' x='-1'", {99, 99}, "below"},
        {"path='red' transparent='1'", {50, 50}, "below"},
        {"path='red' visible='true'", {50, 50}, "below"},
        {"path='red' x='5' mask='dot' mask_x='20' mask_y='30'", {29, 39}, "top"},
        {"path='red' x='5' mask='dot' mask_x='20' mask_y='30'", {30, 39}, "below"},
        {"path='alpha128' mask='dot' mask_x='200'", {205, 5}, "top"},
    };
    for (const auto& each : cases) {
        Load("<Layer name='below' path='blue'/><Layer name='top' " + each.attributes + "/>",
             "<Object name='below'/><Object name='top'/>");
        EXPECT_EQ(NameAt(each.click.x, each.click.y), each.expected) << each.attributes;
    }
}

TEST_F(LayerTest, DisabledLayersAndInactiveObjectsSwallowTheClick) {
    Load("<Layer name='below' path='blue'/><Layer name='top' path='red'/>",
         "<Object name='below'/><Object name='top' active='0'/>");
    EXPECT_EQ(level->LayerAt(5, 5), &TheLayer("top"));
    EXPECT_EQ(NameAt(5, 5), "none");
    TheLayer("top").enabled = false;
    EXPECT_EQ(level->LayerAt(5, 5), nullptr);
}

// The first layer hit decides, whether an object owns it or not: a half-opaque shadow, veil or glass over an
// object takes the click and finds nothing, and where a layer names a mask, the mask alone says where it is
// hit.
TEST_F(LayerTest, TheTopmostLayerHitDecidesWhoseItIs) {
    game.AddPicture("rim", 100, 100, 0xC0201000);
    game.AddPicture("hole", 100, 100, 0x00000000);
    const struct {
        std::string between;
        std::string cover;
        std::string objects;
        std::string expected;
    } cases[] = {
        {"", "path='rim'", "", "none"},
        {"", "path='red'", "", "none"},
        {"", "path='hole' by_rect='1'", "", "none"},
        {"", "path='red' mask='rim'", "", "none"},
        {"", "path='hole' mask='red'", "", "none"},
        {"", "path='red' mask='hole'", "", "find"},
        {"", "path='rim'", "<Object name='cover'/>", "cover"},
        {"<Layer name='shade' path='rim'/>", "path='hole'", "", "none"},
        {"<Layer name='shade' path='rim' transparent='1'/>", "path='rim' transparent='1'", "", "find"},
        {"<Layer name='shade' path='rim' visible='0'/>", "path='hole'", "", "find"},
    };
    for (const auto& each : cases) {
        Load("<Layer name='find' path='blue'/>" + each.between + "<Layer name='cover' " + each.cover + "/>",
             "<Object name='find'/>" + each.objects);
        EXPECT_EQ(NameAt(50, 50), each.expected) << each.between << each.cover << each.objects;
    }

    // A disabled layer hit on top hides all below it; once it is out of the way, the next layer hit decides.
    Load("<Layer name='find' path='blue'/><Layer name='shade' path='rim'/><Layer name='cover' path='rim'/>",
         "<Object name='find'/><Object name='shade' active='0'/>");
    EXPECT_EQ(level->LayerAt(50, 50), &TheLayer("cover"));
    TheLayer("cover").enabled = false;
    EXPECT_EQ(level->LayerAt(50, 50), nullptr);
    TheLayer("cover").visible = false;
    EXPECT_EQ(level->LayerAt(50, 50), &TheLayer("shade"));
    EXPECT_EQ(NameAt(50, 50), "none");
}

TEST_F(LayerTest, HitsFollowATurnedPictureOnlyWhenAsked) {
    game.AddPicture("bar", 200, 20);
    game.AddPicture("tip", 20, 20);
    const char* turned = "<Object name='bar' rotation='90'/>";
    Load("<Layer name='bar' path='bar' x='100' y='190'/>", turned);
    EXPECT_EQ(NameAt(290, 200), "bar");
    EXPECT_EQ(NameAt(200, 110), "none");

    Load("<Layer name='bar' path='bar' x='100' y='190' by_transform='1'/>", turned);
    EXPECT_EQ(NameAt(290, 200), "none");
    EXPECT_EQ(NameAt(200, 110), "bar");

    // The mask covers the right end, which has turned to the top.
    Load(
        "<Layer name='bar' path='bar' x='100' y='190' by_transform='1' mask='tip' mask_x='280' "
        "mask_y='190'/>",
        turned);
    EXPECT_EQ(NameAt(200, 110), "bar");
    EXPECT_EQ(NameAt(200, 290), "none");
}

TEST_F(LayerTest, FramesRunAtTwelveASecondAndPauseWhileHidden) {
    Load("<Layer name='lamp' path='red'><Image path='green'/><Image path='blue'/></Layer>");
    EXPECT_EQ(ColorAt(5, 5), kRed);
    Play(0.1f);
    EXPECT_EQ(ColorAt(5, 5), kGreen);
    TheLayer("lamp").visible = false;
    Play(0.1f);
    TheLayer("lamp").visible = true;
    EXPECT_EQ(ColorAt(5, 5), kGreen);
}

TEST_F(LayerTest, EffectsMayChangeTheListTheyAreIn) {
    struct Meddler : Effect {
        void Update(float /*seconds*/) override {
            ++updates;
            victim.reset();
            layer->AddEffect(this);
        }
        bool IsFinished() const override { return updates == 2; }
        Layer* layer = nullptr;
        std::unique_ptr<Effect> victim = std::make_unique<Effect>();
        int updates = 0;
    } meddler;
    Layer layer;
    meddler.layer = &layer;
    layer.AddEffect(&meddler);
    layer.AddEffect(meddler.victim.get());
    layer.Update(kTimeStep);
    EXPECT_EQ(meddler.updates, 1);
    layer.Update(kTimeStep);
    EXPECT_FALSE(layer.HasEffect(&meddler));
}

TEST_F(LayerTest, AGroupMovesFadesAndOwnsItsMembers) {
    Load("<Layer name='a' path='red' x='100'/><Layer name='b' path='green' x='300' y='50'/>", R"(
        <Group name='pair'><Layer name='a'/><Layer name='missing'/><Layer name='b' assign='0'/></Group>
        <Object name='pair'><Click>
            <Action name='StartEffect' effect='move' dst_x='0' dst_y='200' end='0.5'/>
            <Action name='ObjectState' visible='0' delay='1'/>
        </Click></Object>)");
    EXPECT_EQ(TheLayer("pair").GetBounds(), Lark::Rect(100, 0, 100, 100));
    const ImageHandle together = TheLayer("pair").GetImage();
    EXPECT_EQ(together->GetRect(), Lark::Rect(0, 0, 300, 150));
    EXPECT_GT(GetImagePixel(together.get(), 149, 299).green, 250);
    EXPECT_EQ(GetImagePixel(together.get(), 0, 150).alpha, 0);

    EXPECT_FALSE(Click(350, 100));
    EXPECT_TRUE(Click(150, 50));
    Play(0.6f);
    EXPECT_EQ(ColorAt(150, 250), kRed);
    EXPECT_EQ(ColorAt(350, 340), kGreen);
    Play(1.5f);
    EXPECT_EQ(ColorAt(150, 250), 0u);
    EXPECT_EQ(ColorAt(350, 340), 0u);
}

TEST_F(LayerTest, GroupsThatListEachOtherTwiceOverDoNotHang) {
    std::string groups;
    for (int depth = 1; depth <= 64; ++depth) {
        groups += Lark::FormatString("<Group name='g%d'><Layer name='g%d'/><Layer name='g%d'/></Group>",
                                     depth, depth - 1, depth - 1);
    }
    const Lark::WarningCapture warnings;
    Load("<Layer name='g0' path='red'/>",
         groups + "<Object name='g64' alpha='9'/><Object name='g3' alpha='7'/>");
    EXPECT_TRUE(warnings.Mentions("nested too deeply"));
    EXPECT_EQ(TheLayer("g0").picture->color.alpha, 7);
}

TEST_F(LayerTest, ASpriteSheetShowsOneCellAtATime) {
    game.AddPicture("art/sheet", 60, 20, 0xFF000000 | kRed);
    game.folder.Write("art/bird.xml", R"(<sequence><img name='sheet'/><framelist>
        <frame x='0' y='0' w='20' h='20'/><frame x='20' y='0' w='40' h='20'/>
    </framelist></sequence>)");
    Load("<Layer name='bird' animXmlPath='art/bird.xml' x='200' y='100' fps='2'/>");
    EXPECT_EQ(TheLayer("bird").GetBounds(), Lark::Rect(200, 100, 40, 20));
    EXPECT_EQ(ColorAt(210, 110), kRed);
    EXPECT_EQ(ColorAt(230, 110), 0u);
    Play(0.6f);
    EXPECT_EQ(ColorAt(230, 110), kRed);
}

TEST_F(LayerTest, ShakersSwayAtTheLevelsOffset) {
    Load("<Offset x='300' y='200'/>",
         "<Effect name='sign'><Shakers><Shaker path='red' amp='0.5' speed='1'/></Shakers></Effect>");
    EXPECT_GT(ColorAt(350, 250) >> 16, 240u);
    Play(1.57f);  // A quarter turn about its corner.
    EXPECT_EQ(ColorAt(350, 250), 0u);
    EXPECT_GT(ColorAt(350, 150) >> 16, 240u);
}

TEST_F(LayerTest, ScrollersWrapAndTile) {
    Load("<None/>", R"(<Effect name='sky'><Scrollers>
        <Scroller path='red' cycle_x='1' speed_x='-30' pos_x='250'/>
        <Scroller path='green' pos_y='200' speed_x='100' from_x='0' to_x='300'/>
        <Scroller path='red' pos_y='400' cycle_x='1' pos_x='-1e30'/>
    </Scrollers></Effect>)");
    Play(2.5f);
    EXPECT_EQ(ColorAt(300, 250), kGreen);
    EXPECT_EQ(ColorAt(200, 250), 0u);
    Play(1);
    EXPECT_EQ(ColorAt(100, 250), kGreen);
    for (int x = 0; x < 1024; ++x) ASSERT_EQ(DrawnColorAt(x, 50), kRed) << x;
}

}  // namespace
}  // namespace ispy
