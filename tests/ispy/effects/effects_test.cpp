#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../scene_fixture.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/effects/layer_text.h"
#include "spark_file.h"
#include "support/widget_stage.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr const char* kBox = R"(<Layer name="box" path="red" x="100" y="100"/>)";

class EffectsTest : public test::SceneTest {
protected:
    /// The effect starts when the box is entered.
    void Hover(const std::string& attributes, const std::string& layers = kBox) {
        LoadEffects("<Hover " + attributes + "/>", layers);
        Enter();
    }
    void LoadEffects(const std::string& effects, const std::string& layers = kBox) {
        game.sounds.played.clear();
        Load(layers, R"(<Object name="box"><Effects>)" + effects + "</Effects></Object>");
    }
    void Enter() { TheObject("box").OnHover(true); }
    graphic::Graphic& Box() { return *TheLayer("box").picture; }
    float Degrees() { return Box().rotation * 180 / kPi; }
};

TEST_F(EffectsTest, RotateChoosesItsWay) {
    const struct {
        const char* attributes;
        float quarterWay;
        float end;
    } cases[] = {
        {R"(src="170" dst="-170" end="1")", 85, 190},    {R"(src="170" delta="20" end="1")", 175, 190},
        {R"(src="10" delta="-30" end="1")", 2.5f, 340},  {R"(src="170" dst="-170" speed="20")", 175, 190},
        {R"(src="0" dst="120" speed="-240")", 300, 120}, {R"(dst="80" end="1")", 20, 80},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.attributes);
        Hover(std::string(R"(effect="rotate" )") + each.attributes);
        Play(0.25f);
        EXPECT_NEAR(Degrees(), each.quarterWay, 0.1);
        Play(0.8f);
        EXPECT_NEAR(Degrees(), each.end, 0.1);
        EXPECT_THAT(Box().effectors, IsEmpty());
    }
}

TEST_F(EffectsTest, MoveIsNotRestartedWhileItRunsAndReplaysFromWhereItEnded) {
    Hover(R"(effect="MOVE" dst_x="40" end="1" sound="slide")");
    Play(0.5f);
    Enter();
    Play(0.6f);
    EXPECT_EQ(Box().topLeft, (Lark::PointF{140, 100}));
    Enter();
    Play(1.1f);
    EXPECT_EQ(Box().topLeft, (Lark::PointF{180, 100}));
    EXPECT_THAT(game.sounds.played, ElementsAre("slide", "slide"));
}

TEST_F(EffectsTest, ScaleAndAlphaRunTogether) {
    LoadEffects(R"(<Hover effect="scale" src="1" dst_x="2" dst_y="3" end="1">
                       <Effect name="alpha" src="10" delta="100" end="1"/></Hover>)",
                R"(<Layer name="box" path="red" alpha="200"/>)");
    Enter();
    Play(0.5f);
    EXPECT_NEAR(Box().color.alpha, 227, 1);
    Play(0.6f);
    EXPECT_EQ(Box().scale, (Lark::PointF{2, 3}));
    EXPECT_EQ(Box().color.alpha, 255);
}

TEST_F(EffectsTest, SoundsComeWhenTheWindowOpens) {
    LoadEffects(R"(<Hover><Effect name="sound" sound="chime" start="0.5" end="1"/>
                          <Effect name="alpha" sound="never" start="0.1" end="1"/>
                          <Effect name="unheard of" sound="plain"/></Hover>)");
    Enter();
    Play(0.4f);
    EXPECT_THAT(game.sounds.played, ElementsAre("plain"));
    Play(1);
    EXPECT_THAT(game.sounds.played, ElementsAre("plain", "chime"));
}

TEST_F(EffectsTest, AnEffectThatItsPictureDroppedHalfWayStartsAgain) {
    for (const std::string action : {"SwitchLayer", "StopEffects"}) {
        game.sounds.played.clear();
        Load(kBox, R"(<Object name="box"><Click finish="1" action=")" + action + R"("/><Effects>
            <Hover effect="shake" amp="0.1" speed="7" max_time="2" sound="rattle"/></Effects></Object>)");
        Enter();
        Play(0.1f);
        Enter();
        TheObject("box").OnClick();
        Play(3);
        Enter();
        EXPECT_THAT(game.sounds.played, ElementsAre("rattle", "rattle")) << action;
    }
}

TEST_F(EffectsTest, ShakeSwellsAndDiesDown) {
    Hover(R"(effect="shake" amp="0.1" speed="60" max_time="2" acc_time="0.5")");
    const auto widestSwing = [this](int steps) {
        float widest = 0;
        for (; steps > 0; --steps) {
            Play(kTimeStep);
            widest = std::max(widest, std::min(Degrees(), 360 - Degrees()));
        }
        return widest;
    };
    EXPECT_LE(widestSwing(10), 3.7f);
    EXPECT_NEAR(widestSwing(50), 17, 1.1);
    widestSwing(110);
    EXPECT_LE(widestSwing(40), 3.7f);
    EXPECT_EQ(Box().rotation, 0);
    EXPECT_THAT(Box().effectors, IsEmpty());
}

TEST_F(EffectsTest, ParticlesWaitThenStopByThemselves) {
    test::WriteSparkFile(game, "spark.ps");
    Hover(R"(effect="particle" path="spark.ps" x="200" start="0.5" stop="0" sound="fizz")");
    Play(0.4f);
    EXPECT_EQ(ColorAt(350, 150), 0u);
    Play(1);
    EXPECT_NE(ColorAt(350, 150), 0u);
    Enter();
    EXPECT_THAT(game.sounds.played, ElementsAre("fizz"));
    Play(0.5f);
    EXPECT_EQ(ColorAt(350, 150), 0u);

    Hover(R"(effect="particle" path="spark.ps" align="layer screen" y="10")");
    Play(3);
    EXPECT_NE(ColorAt(512, 394), 0u);
}

TEST_F(EffectsTest, AnimatePlaysTheFramesWithinItsWindow) {
    Hover(R"(effect="animate" start="1" end="3")",
          R"(<Layer name="box" path="red" stopped="1"><Image path="green"/></Layer>)");
    const auto& frames = dynamic_cast<graphic::AnimatedImageGraphic&>(Box());
    Play(0.95f);
    EXPECT_TRUE(frames.stopped);
    Play(0.1f);
    EXPECT_FALSE(frames.stopped);
    Play(2);
    EXPECT_TRUE(frames.stopped);
}

TEST_F(EffectsTest, VisibleHidesALayerAndShowsItAgain) {
    LoadEffects(
        R"(<Hover><Effect name="visible" time="1"/><Effect name="visible" visible="1" time="2"/></Hover>)");
    Enter();
    for (const uint32_t expected : {kRed, 0u, kRed}) {
        Play(0.75f);
        EXPECT_EQ(ColorAt(150, 150), expected);
    }
}

TEST_F(EffectsTest, ScrollWrapsWithinItsRange) {
    Hover(R"(effect="scroll" speed_x="100" from_x="-20" to_x="50")");
    Play(0.4f);
    ColorAt(0, 0);
    EXPECT_NEAR(Box().topLeft.x, 140, 0.1);
    Play(0.2f);
    ColorAt(0, 0);
    EXPECT_NEAR(Box().topLeft.x, 90, 1.1);
}

TEST_F(EffectsTest, ACyclingGroupTilesEachMemberOnceAcrossTheScreen) {
    game.AddPicture("mist", 100, 20, 0x80FFFFFF);
    Load(std::string(kBox) + R"(<Layer name="mist" path="mist" x="100" y="300"/>)",
         R"(<Group name="both"><Layer name="box"/><Layer name="mist"/></Group>
            <Effect layer="both" effect="scroll" speed_x="-70" cycle_x="1"/>)");
    for (int frame = 0; frame < 5; ++frame) {
        Play(0.7f);
        ColorAt(0, 0);
        for (int x = 0; x < 1024; ++x) {
            ASSERT_THAT(game.Pixel(x, 150), test::LooksLike(kRed)) << x;
            ASSERT_THAT(game.Pixel(x, 310), test::LooksLike(0x808080)) << x;
        }
    }
}

TEST_F(EffectsTest, EveryKindBearsAMissingLayerAndAbsurdNumbers) {
    for (const std::string kind :
         {"particle", "rotate", "move", "scale", "alpha", "sound", "shake", "animate", "scroll", "visible"}) {
        for (const char* attributes :
             {R"(target_layer="nowhere")", R"(cycle="1" target_layer="[top]")",
              R"(src="1e30" dst="-1e300" speed="1e-30" end="1e30" max_time="1e30")"}) {
            LoadEffects("<Idle ttl=\"0.1\" effect=\"" + kind + "\" " + attributes + "/>");
            Play(0.3f);
            ColorAt(0, 0);
            TheLayer("box").StopEffects(true);
        }
    }
}

// ---- Idle

TEST_F(EffectsTest, AnIdleEffectRepeatsAfterItsPauseAtTwiceItsPace) {
    LoadEffects(
        R"(<Idle timeout="5" timeoutrand="1" delay="1" effect="alpha" dst="255" end="2" sound="tick"/>)");
    std::vector<int> starts;
    for (int step = 0; step < 6000; ++step) {
        Play(kTimeStep);
        if (game.sounds.played.size() > starts.size()) starts.push_back(step);
    }
    ASSERT_GE(starts.size(), 8u);
    EXPECT_NEAR(starts[0], 100, 2);
    std::vector<int> gaps;
    for (size_t run = 1; run < starts.size(); ++run) gaps.push_back(starts[run] - starts[run - 1]);
    EXPECT_THAT(gaps, testing::Each(AllOf(Ge(499), Le(704))));
    EXPECT_GT(std::ranges::max(gaps) - std::ranges::min(gaps), 20);
}

TEST_F(EffectsTest, TheTimeToLiveEndsAnEndlessShake) {
    LoadEffects(R"(<Idle ttl="2" timeout="1" effect="shake" amp="0.1" speed="7"/>)");
    Play(1.9f);
    EXPECT_NE(Box().rotation, 0);
    Play(0.5f);
    EXPECT_EQ(Box().rotation, 0);
    Play(1);
    EXPECT_NE(Box().rotation, 0);
}

TEST_F(EffectsTest, AGroupWaitsForAllItsMembersAndAnUntimedEffectRunsOnce) {
    LoadEffects(R"(<Idle effect="move" end="0.1" sound="once"><Group>
                       <Effect name="alpha" dst="255" end="0.2" sound="short"/>
                       <Effect name="rotate" end="2" sound="long"/></Group></Idle>)");
    Play(0.9f);
    EXPECT_THAT(game.sounds.played, ElementsAre("once", "short", "long"));
    Play(0.3f);
    EXPECT_THAT(game.sounds.played, ElementsAre("once", "short", "long", "short", "long"));
}

// ---- Layer fades

TEST_F(EffectsTest, FadesMayOverlapFollowEachOtherOrBeDropped) {
    LoadEffects("");
    ispy::Layer& box = TheLayer("box");
    const auto expectWhole = [&] {
        EXPECT_EQ(NameAt(150, 150), "box");
        EXPECT_EQ(Box().color.alpha, 255);
    };

    ispy::FadeLayer(box, false, {0, 1});
    Play(0.5f);
    EXPECT_EQ(NameAt(150, 150), "none");
    ispy::FadeLayer(box, true, {0, 1});
    Play(1.1f);
    expectWhole();

    ispy::FadeLayer(box, false, {0, 0.5f});
    ispy::FadeLayer(box, true, {1, 1.5f});
    Play(0.75f);
    EXPECT_EQ(ColorAt(150, 150), 0u);
    Play(1);
    expectWhole();

    ispy::FadeLayer(box, false, {0, 1});
    box.StopEffects(false);
    expectWhole();

    ispy::FadeLayer(box, true, {0, 1});
    ispy::FadeLayer(box, false, {0.5f, 0.5f});
    EXPECT_FALSE(box.visible);
    EXPECT_TRUE(box.IsEnabled());
}

// ---- Layer texts. "AB" is 16 by 12 pixels.

TEST_F(EffectsTest, ALayerTextIsPlacedByItsAnchorAndFollowsItsLayer) {
    const struct {
        const char* placement;
        Lark::Point corner;
    } cases[] = {{"", {172, 144}},
                 {R"(offset="5, -5")", {177, 139}},
                 {R"(abs_pos="400, 300")", {400, 300}},
                 {R"(abs_pos="400, 300" pos="10, 5")", {140, 105}}};
    for (const auto& [placement, corner] : cases) {
        Load(kBox,
             std::string(R"(<LayerText layer="box" text=":lvl:AB" color="00FF00FF" )") + placement + "/>");
        ColorAt(0, 0);
        TheLayer("box").Move({30, 0});
        EXPECT_EQ(ColorAt(corner.x, corner.y), kGreen) << placement;
        EXPECT_NE(game.Pixel(corner.x - 1, corner.y), kGreen) << placement;
        EXPECT_NE(game.Pixel(corner.x, corner.y - 1), kGreen) << placement;
    }
}

TEST_F(EffectsTest, AButtonsLabelStaysPutAndTakesTheColourOfItsState) {
    Load(std::string(kBox) + R"(<Layer name="other" path="red" x="500"/>)");
    ISpyLayerTextEffect label(
        game.Element("Text", R"(<Text text=":lvl:AB" pos="0, 0" color="00FF00FF" color_p="0000FFFF"/>)"));
    label.SetLayer(&TheLayer("box"));
    label.AttachTo(&TheLayer("box"));
    label.state = ISpyLayerTextEffect::State::Hovered;
    EXPECT_EQ(ColorAt(101, 101), kGreen);
    label.state = ISpyLayerTextEffect::State::Pressed;
    EXPECT_EQ(ColorAt(101, 101), kBlue);
    label.AttachTo(&TheLayer("other"));
    EXPECT_EQ(ColorAt(101, 101), kGreen);
    TheLayer("other").visible = false;
    EXPECT_EQ(ColorAt(101, 101), kRed);
}

}  // namespace
