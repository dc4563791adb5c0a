#include "story/tutorial_sequence.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>

#include "story_fixture.h"

namespace {

using Lark::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGlide = 55;

std::string Group(const std::string& frames, int spotX = 100) {
    return R"(<Frames><spot x=")" + std::to_string(spotX) + R"(" y="20" w="100" h="100"/>)" + frames +
           "</Frames>";
}

std::string Frame(const std::string& attributes = "", const std::string& place = R"(x="500" y="400")") {
    return R"(<Frame text="TIP" w="200" h="100" )" + place + " " + attributes + "/>";
}

class TutorialTest : public test::StoryFixture {
protected:
    TutorialTest() {
        game.AddPicture("button", 60, 20);
        game.LoadTexts(R"(<text id="TIP" value="Look"/>)");
        game.folder.Write("interface/tutorial.xml", R"(<tooltip anim_time="0.1" char_delay="0.01"/>
            <spotlight anim_time="0.5" pulse_time="1" pulse_scale="1.2"/>
            <skip_button normal_image="button" xy="900 700"/>)");
    }

    void Play(const std::string& groups, const std::string& attributes = "") {
        tutorial = std::make_unique<TutorialSequence>(*this);
        tutorial->AddSequence(
            game.Element("Sequence", "<Sequence " + attributes + ">" + groups + "</Sequence>"));
        ASSERT_TRUE(tutorial->Start(0, screen.manager, this));
        screen.Update(kGlide);
    }
    void Continue(Lark::Point at = kAnywhere) {
        screen.Click(at);
        screen.Update(kGlide);
    }

    std::unique_ptr<TutorialSequence> tutorial;
};

TEST_F(TutorialTest, ChainsTooltipsAndGlidesFromSpotToSpot) {
    Play(Group(Frame() + Frame(R"(mirrored="1" event="glow")", R"(x="5" y="7")")) + Group(Frame(), 700));
    Continue();
    EXPECT_THAT(RectsOf<Bubble>(), ElementsAre(Rect(260, 333, 200, 100), Rect(417, 340, 200, 100)));

    screen.Click(kAnywhere);
    screen.Update(25);
    EXPECT_NEAR(tutorial->shadow.GetSpotRect().x, 100 + 600 * 0.293, 2);
    EXPECT_EQ(RectsOf<Bubble>().size(), 1u);
    screen.Update(125);
    EXPECT_NEAR(tutorial->shadow.GetSpotRect().width, 120, 1) << "the height of the pulse";

    Continue();
    EXPECT_THAT(reports, ElementsAre("0.0", "glow", "0.1", "1.0", "finished"));
    EXPECT_THAT(screen.manager.children, IsEmpty());
}

TEST_F(TutorialTest, TooltipStandsOnTheSideAskedFor) {
    const std::pair<const char*, Rect> cases[] = {{"", {260, 333, 200, 100}},
                                                  {R"(mirrored="1")", {541, 333, 200, 100}},
                                                  {R"(vertical="1")", {360, 263, 200, 100}},
                                                  {R"(vertical="1" mirrored="1")", {360, 436, 200, 100}}};
    for (const auto& [attributes, rect] : cases) {
        Play(Group(Frame(attributes)));
        EXPECT_THAT(RectsOf<Bubble>(), ElementsAre(rect)) << attributes;
    }
}

TEST_F(TutorialTest, SpotClickIsJudgedOnTheScreenAndNotInTheTooltip) {
    Play(Group(Frame(R"(needSpotClick="1")")));
    Continue({260 + 150, 333 + 50});
    EXPECT_THAT(reports, IsEmpty());
    Continue({150, 50});
    EXPECT_THAT(reports, ElementsAre("0.0", "finished"));
}

TEST_F(TutorialTest, RelaxedPlayerSeesTheNextTooltipInPlaceOfATimedOne) {
    game.profile.relaxed = true;
    Play(Group(Frame(R"(timed_only="1")") + Frame("", "")));
    EXPECT_THAT(reports, ElementsAre("0.0"));
    EXPECT_THAT(RectsOf<Bubble>(), ElementsAre(Rect(260, 333, 200, 100)));
}

TEST_F(TutorialTest, SkipEndsItAndBlocksLaterOnes) {
    Play(Group(Frame()) + Group(Frame()), R"(no_skip="1")");
    EXPECT_EQ(panel, 0u);
    Play(Group(Frame()) + Group(Frame() + Frame()));
    EXPECT_EQ(panel, kTutorialSkipButton);
    PressSkip(*tutorial->skipButton);
    screen.Update(kGlide);
    EXPECT_THAT(reports, ElementsAre("1.1", "blocked", "finished"));
    EXPECT_EQ(panel, 0u);
}

TEST_F(TutorialTest, SelectedTopicOverridesTheIndexUntilReset) {
    Play(Group(Frame()), R"(name="lamp" reset="1")");
    Continue();
    tutorial->selectedTopic = "unknown";
    EXPECT_FALSE(tutorial->Start(0, screen.manager, this));
    tutorial->selectedTopic = "lamp";
    EXPECT_TRUE(tutorial->Start(7, screen.manager, this));
    EXPECT_EQ(tutorial->selectedTopic, "");
}

}  // namespace
