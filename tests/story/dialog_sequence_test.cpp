#include "story/dialog_sequence.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "story/story_texts.h"
#include "story_fixture.h"

namespace {

using Lark::Rect;
using test::LooksLike;
using testing::ElementsAre;
using testing::IsEmpty;

/// Updates in which a walk, or a short line's typing, is sure to end.
constexpr int kSettle = 55;

class DialogTest : public test::StoryFixture, public DialogSequence::DialogButtonsHandler {
protected:
    DialogTest() {
        game.AddPicture("red", 100, 100, 0xFFFF0000);
        game.AddPicture("green", 100, 100, 0xFF00FF00);
        game.AddPicture("blue", 100, 100, 0xFF0000FF);
        game.AddPicture("button", 60, 20);
        game.AddPicture("prompt", 40, 20, 0xFFFFFF00);
        game.folder.Write("globals.xml", R"(<Dialog><char color="808080FF"/><time range="0.1"/>
            <x_scale range="0.9"/><y_scale range="0.9"/><character_walk time="0.5"/></Dialog>)");
        game.folder.Write("interface/dialogs.xml", R"(<ButtonParams normal_image="button"/>
            <tooltip anim_time="0.1" char_delay="0.01" left="10" top="10" right="10" bottom="10"/>
            <skip_button x="900" y="700"><path normal="button"/></skip_button><magic_window min="1" max="1"/>
            <click_anywhere image="prompt" x="980" y="0"/>)");
        game.folder.Write("story/story.xml", R"(<Dialogs>
            <Dialog name="VISION" magic_window="green" x="500" y="100" time="1"/></Dialogs>)");
        game.folder.Write("languages/eng_characters_map.xml", R"(<Character name="Ann" pic_path="red"/>
            <Character name="Bob" pic_path="bob.xml"/><Character name="Cat" pic_path="red.xml"/>)");
        game.folder.Write("red.xml", R"(<Still path="red"/>)");
        game.folder.Write("bob.xml", R"(<Still path="green"/>
            <Animations><Group><Anim offset="20 0"><frame path="blue"/></Anim></Group></Animations>)");
        dialogs = std::make_unique<DialogSequence>(*this);
        dialogs->buttonsHandler = this;
        Cast(R"(<character name="Ann" x="100" y="400" shift="-400"/><character name="Bob" x="800" y="400"
                shift="400"/><character name="Cat" x="780" y="400" shift="400"/>)");
    }

    void Cast(const std::string& characters) {
        dialogs->LoadCharacters(game.Element("Characters", "<Characters>" + characters + "</Characters>"));
    }
    void Play(const std::string& lines, const std::string& name = "TALK") {
        story::Texts::Instance().Load(game.folder.Write("lines.txt", name + "\n" + lines));
        dialogs->Start(screen.manager, dialogs->AddStoryDialog(name), this, DialogMode::OverBlur);
    }
    void ReadAndClick() {
        screen.Update(kSettle);
        screen.Click(kAnywhere);
    }
    std::string Shown() { return RectsOf<Bubble>().empty() ? "" : dialogs->GetCurrentFrame()->text; }
    bool IsOnStage(int index) { return dialogs->GetStage().Get(index)->IsOnStage(); }
    uint32_t ColorAt(int x, int y) {
        dialogs->DrawStage(game.BeginFrame());
        return game.Pixel(x, y);
    }
    void OnDialogYes() override { reports.emplace_back("yes"); }
    void OnDialogNo() override { reports.emplace_back("no"); }

    std::unique_ptr<DialogSequence> dialogs;
};

TEST_F(DialogTest, SpeakersWalkInTalkInTurnAndLeave) {
    Play("Ann:one\nBob:two\nCat:three");
    EXPECT_EQ(Shown(), "");
    screen.Update(kSettle);
    EXPECT_EQ(Shown(), "one");
    EXPECT_THAT(ColorAt(150, 450), LooksLike(0xFF0000));

    screen.Click(kAnywhere);
    EXPECT_EQ(Shown(), "one") << "the first click only ends the typing";
    screen.Click(kAnywhere);
    screen.Update(kSettle);
    EXPECT_EQ(Shown(), "two");
    EXPECT_THAT(ColorAt(150, 450), LooksLike(0x800000)) << "the listener is dimmed";
    EXPECT_EQ(covers, 1);

    ReadAndClick();
    screen.Update(kSettle);
    EXPECT_TRUE(IsOnStage(0) && !IsOnStage(1) && IsOnStage(2)) << "Cat stands too close to Bob";
    ReadAndClick();
    screen.Update(kSettle);
    EXPECT_THAT(reports, ElementsAre("0.0", "1.0", "2.0", "finished"));
    EXPECT_EQ(covers, 0);
    EXPECT_THAT(screen.manager.children, IsEmpty());
}

TEST_F(DialogTest, BubbleFitsItsTextAndStandsOverItsSpeaker) {
    Play("Ann:" + std::string(30, 'a') + "\nBob[mirror_v]:" + std::string(30, 'b'));
    screen.Update(kSettle);
    EXPECT_THAT(RectsOf<Bubble>(), ElementsAre(Rect(290, 142, 260, 32)));
    ReadAndClick();
    screen.Update(kSettle);
    EXPECT_THAT(RectsOf<Bubble>(), ElementsAre(Rect(580, 321, 260, 32)));
}

TEST_F(DialogTest, QuestionWaitsForItsButtonsAndCannotBeSkipped) {
    Play("Ann[yesno]:Will you come along with me?\nAnn:Good");
    screen.Update(kSettle);
    ReadAndClick();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(ColorAt(1000, 10), testing::Not(LooksLike(0xFFFF00))) << "no prompt to click on";
    EXPECT_EQ(panel, 0u);
    ClickOn(*dialogs->noButton);
    EXPECT_THAT(reports, ElementsAre("no", "0.0"));
    EXPECT_EQ(Shown(), "Good");
    EXPECT_THAT(RectsOf<FourStateButton>(), IsEmpty());
    EXPECT_THAT(ColorAt(1000, 10), LooksLike(0xFFFF00));
}

TEST_F(DialogTest, SkippingAtOnceLeavesTheSceneUncovered) {
    Play("Ann:one\nBob:two\nAnn[swapnext]:three");
    screen.Update(kSettle);
    EXPECT_EQ(panel, kDialogSkipButton);
    PressSkip(*dialogs->skipButton);
    screen.Update(200);
    EXPECT_THAT(reports, ElementsAre("2.0", "finished"));
    EXPECT_EQ(covers, 0);
    EXPECT_EQ(panel, 0u);
}

TEST_F(DialogTest, SoloLineStaysWhileTheOthersWalkOut) {
    Play("Ann:one\nBob:two\nAnn[solo]:alone\nAnn:unread");
    for (int line = 0; line < 2; ++line) {
        screen.Update(kSettle);
        ReadAndClick();
    }
    screen.Update(200);
    EXPECT_EQ(Shown(), "alone");
    EXPECT_FALSE(IsOnStage(1));
}

TEST_F(DialogTest, SwapIgnoresClicksAndLeavesNothingOfTheOldSpeaker) {
    Play("Bob[swapnext]:one\nCat:two");
    screen.Update(kSettle);
    ReadAndClick();
    ReadAndClick();
    EXPECT_EQ(Shown(), "");
    screen.Update(70);
    EXPECT_EQ(Shown(), "two");
    EXPECT_THAT(ColorAt(830, 450), LooksLike(0xFF0000));
    EXPECT_THAT(ColorAt(890, 450), LooksLike(0));
}

TEST_F(DialogTest, AnimationsStandInForTheSpeakerEvenIfItNeverWalked) {
    Cast(R"(<character name="Ann" x="100" y="400"/><character name="Bob" x="800" y="400"/>)");
    Play("Bob:one\nAnn:two");
    screen.Update();
    EXPECT_THAT(ColorAt(910, 450), LooksLike(0x0000FF));
    EXPECT_THAT(ColorAt(810, 450), LooksLike(0));
    ReadAndClick();
    screen.Update(kSettle);
    EXPECT_THAT(ColorAt(850, 450), LooksLike(0x008000));
}

TEST_F(DialogTest, EndWaitsForTheMagicWindowToFade) {
    Play("Ann:one", "VISION");
    screen.Update(110);
    EXPECT_THAT(ColorAt(500, 100), LooksLike(0x00FF00));
    EXPECT_EQ(panel, 0u) << "a single line offers no skip";
    screen.Click(kAnywhere);
    screen.Update(80);
    EXPECT_THAT(reports, ElementsAre("0.0"));
    screen.Update(30);
    EXPECT_THAT(reports, ElementsAre("0.0", "finished"));
}

TEST_F(DialogTest, StrangersSpeakAndUnknownDialogsDoNotPlay) {
    EXPECT_EQ(dialogs->AddStoryDialog("NOWHERE"), -1);
    dialogs->Start(screen.manager, 0, this, DialogMode::Bare);
    EXPECT_FALSE(dialogs->IsPlaying());

    Play("Nobody:one\nNobody:two");
    EXPECT_EQ(Shown(), "one");
    EXPECT_EQ(dialogs->AddStoryDialog("talk"), 0);
    dialogs.reset();
    EXPECT_THAT(screen.manager.children, IsEmpty());
    EXPECT_EQ(lent, nullptr);
}

}  // namespace
