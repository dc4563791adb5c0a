// A level's frame, played in the real game on the smallest of boards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/paths.h"
#include "boards/dialogs/stats_dialog.h"
#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "game/tallis2_app.h"
#include "platform/files.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"

namespace {

using test::PlainBoard;
using testing::ElementsAre;

constexpr Lark::Point kNowhere{5, 400};

constexpr char kLevels[] = R"(
<Level name="TALK" xml_cfg_path="talk.xml" level_after="GUIDE"/>
<Level name="GUIDE" xml_cfg_path="guide.xml"/>
<Level name="ASK" xml_cfg_path="talk.xml"/>
<Level name="HURRY"/>)";

constexpr char kTalk[] = R"(
<Characters time="0.5">
    <character name="Tallis" x="200" y="500" shift="-400"/>
    <character name="Orlo" x="820" y="500" shift="400"/>
</Characters>)";

constexpr char kLines[] = R"(
TALK_BEGIN
Tallis: Hello?
Orlo: Over here.
Tallis: Where?

TALK_END
Orlo: Well done.

ASK_BEGIN
Orlo[yesno]: Will you help me?
Orlo[swapnext]: Then take my place.
Tallis: Oh!
)";

constexpr char kGuide[] = R"(
<Tutorial delay="1">
    <Sequence>
        <Frames><spot x="100" y="100" w="120" h="120"/><Frame mirrored="1" x="230" y="160" w="240" h="100" text="BUTTON_MAP"/></Frames>
        <Frames><spot x="500" y="500" w="120" h="120"/><Frame mirrored="1" x="630" y="560" w="240" h="100" text="BUTTON_OK"/></Frames>
    </Sequence>
</Tutorial>
<Help>
    <Sequence name="goal">
        <Frames><spot x="500" y="100" w="90" h="90"/><Frame mirrored="1" x="600" y="140" w="240" h="100" text="BUTTON_HELP"/></Frames>
    </Sequence>
</Help>)";

std::atomic<int> boardsPreloaded = 0;

class PlainFactory : public LevelFactory {
public:
    using LevelFactory::LevelFactory;

private:
    [[nodiscard]] std::unique_ptr<BaseBoard> CreateBoard(const LevelRecord& level) const override {
        auto board = std::make_unique<PlainBoard>(game, level.configPath, level.name == "HURRY" ? 2 : 600);
        board->LoadBackground("rooms/study");
        if (std::this_thread::get_id() != mainThread) ++boardsPreloaded;
        return board;
    }

    std::thread::id mainThread = std::this_thread::get_id();
};

class PlainGame : public Tallis2App {
    [[nodiscard]] std::unique_ptr<LevelFactory> CreateLevelFactory(const std::string& path) override {
        return std::make_unique<PlainFactory>(*this, path);
    }
};

class BoardFlow : public testing::Test {
protected:
    BoardFlow() {
        std::filesystem::copy(test::BinaryDir() + "/game", data.Path(),
                              std::filesystem::copy_options::recursive);
        data.Write("levels.xml", kLevels);
        data.Write("talk.xml", kTalk);
        data.Write("guide.xml", kGuide);
        data.Write("story/lines.txt", kLines);
        driver.arguments = " -nologo";
        app = &driver.Launch<PlainGame>();
    }

    void Enter(const std::string& level) {
        ASSERT_TRUE(test::EnterLevel(driver, *app, level));
        driver.Advance(100);
    }
    PlainBoard& Board() { return dynamic_cast<PlainBoard&>(*app->GetCurrentScreen()); }
    DialogSequence& Dialog() { return *Board().storyDialogs; }
    void AwaitBubble() {
        ASSERT_TRUE(
            driver.AdvanceUntil([&] { return Dialog().IsInProgress() && !Dialog().IsBubbleTyping(); }));
        driver.FastForward(600);
    }
    void ClickUntil(const std::function<bool()>& done) {
        for (int click = 0; click < 40 && !done(); ++click) {
            driver.Click(kNowhere);
            driver.FastForward(200);
        }
        ASSERT_TRUE(done());
    }
    void ClickUntilPlay() {
        ClickUntil([&] { return Board().IsPlayAllowed(); });
    }
    void Choose(const char* element) {
        driver.FastForward(600);
        const auto* dialog = test::FindWidget<BoardDialog>(*app->GetWidgetManager());
        ASSERT_NE(dialog, nullptr);
        driver.Click(test::MiddleOf(*dialog->FindControl(element)));
        driver.FastForward(600);
    }
    bool ClockRuns() {
        const float before = Board().timer.elapsed;
        driver.Advance(50);
        return Board().timer.elapsed > before;
    }
    void SetWindowActive(bool active) {
        driver.Send({.type = platform::EventType::Activation, .gained = active});
        driver.Advance(50);
    }
    /// The results of the levels that have ended, one digit each.
    static std::string LoggedResults() {
        const std::string log = *platform::ReadWholeFile(Lark::GetAppDataFolder() + "statistics.xml");
        const std::string_view mark = "result=\"";
        std::string results;
        for (size_t at = log.find(mark); at != log.npos; at = log.find(mark, at + 1))
            results += log[at + mark.size()];
        return results;
    }

    test::TempFolder data;
    test::AppDriver driver{data.Path()};
    PlainGame* app;
};

TEST_F(BoardFlow, StartDialogAsksAndSwapsBeforeGameplayStarts) {
    Enter("ASK");
    const Character& orlo = *Dialog().GetStage().Get(1);
    EXPECT_FALSE(orlo.IsOnStage());
    AwaitBubble();
    EXPECT_TRUE(orlo.IsOnStage());
    driver.Click(PlainBoard::kOnGoal);
    EXPECT_THAT(Board().events, ElementsAre());
    driver.Click(test::MiddleOf(*Dialog().yesButton));
    AwaitBubble();
    driver.Click(kNowhere);
    AwaitBubble();
    EXPECT_FALSE(orlo.IsOnStage());
    EXPECT_TRUE(Dialog().GetStage().Get(0)->IsOnStage());
    ClickUntilPlay();
    EXPECT_THAT(Board().events, ElementsAre("yes", "gameplay"));
}

TEST_F(BoardFlow, WinLeadsThroughStatisticsAndEndDialogToThePreloadedLevel) {
    boardsPreloaded = 0;
    Enter("TALK");
    AwaitBubble();
    driver.Click(test::MiddleOf(*Dialog().skipButton));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Board().IsPlayAllowed(); }, 3000));
    EXPECT_THAT(Board().events, ElementsAre("gameplay"));

    driver.FastForward(20'000);
    driver.Click(PlainBoard::kOnGoal);
    EXPECT_TRUE(Board().IsFinishEffectRunning());
    ASSERT_TRUE(driver.AdvanceUntil([&] { return test::FindWidget<StatsDialog>(*app->GetWidgetManager()); }));
    Choose("ok_button");
    EXPECT_TRUE(Board().IsStoryDialogRunning());
    ClickUntil([&] { return app->GetCurrentLevelName() == "GUIDE"; });
    EXPECT_EQ(boardsPreloaded, 2) << "the first board is built in the background too";
    EXPECT_EQ(LoggedResults(), "1");

    app = &driver.Launch<PlainGame>();
    EXPECT_TRUE(app->GetProfile().IsLevelCompleted("TALK"));
    EXPECT_FALSE(app->GetProfile().IsLevelCompleted("GUIDE"));
}

TEST_F(BoardFlow, TimeUpLeadsByAClickToTheMap) {
    Enter("HURRY");
    driver.FastForward(3500);
    SetWindowActive(false);
    SetWindowActive(true);
    ASSERT_TRUE(Board().IsTimeUp());
    driver.Click(PlainBoard::kOnGoal);
    driver.Advance(50);
    EXPECT_NE(dynamic_cast<LevelMap*>(app->GetCurrentScreen()), nullptr);
    EXPECT_FALSE(app->GetProfile().IsLevelCompleted("HURRY"));
    EXPECT_EQ(LoggedResults(), "2");
}

TEST_F(BoardFlow, TutorialGlidesBetweenItsSpots) {
    Enter("GUIDE");
    const TutorialSequence& tutorial = *Board().tutorial;
    const auto isAtRest = [&] {
        return tutorial.shadow.parent && !tutorial.shadow.IsMoving() && !tutorial.toolTips.IsLastTyping();
    };
    const Lark::Point secondSpot{560, 560};
    const uint32_t lit = driver.PixelAt(secondSpot);
    ASSERT_TRUE(driver.AdvanceUntil(isAtRest));
    EXPECT_NE(driver.PixelAt(secondSpot), lit);
    driver.Click(kNowhere);
    EXPECT_TRUE(tutorial.shadow.IsMoving());
    ASSERT_TRUE(driver.AdvanceUntil(isAtRest));
    EXPECT_EQ(driver.PixelAt(secondSpot), lit);
    ClickUntilPlay();
}

TEST_F(BoardFlow, HelpTopicPlaysOnceForEachProfileAndStopsTheClock) {
    Enter("GUIDE");
    Board().ShowTutorial("goal", false);
    EXPECT_FALSE(ClockRuns());
    ClickUntilPlay();
    EXPECT_TRUE(ClockRuns());

    app = &driver.Launch<PlainGame>();
    Enter("GUIDE");
    Board().ShowTutorial("goal", false);
    EXPECT_TRUE(Board().IsPlayAllowed());
}

TEST_F(BoardFlow, MenuOptionsAndLostFocusStopTheClock) {
    Enter("HURRY");
    SetWindowActive(false);
    EXPECT_FALSE(ClockRuns());
    SetWindowActive(true);
    EXPECT_TRUE(ClockRuns());

    driver.PressKey(platform::kKeyReturn);
    Choose("options_button");
    driver.Click(test::MiddleOf(*app->GetOverlay()->FindControl("ok")));
    driver.FastForward(600);
    EXPECT_FALSE(ClockRuns());
    Choose("resume_button");
    EXPECT_TRUE(ClockRuns());

    driver.PressKey(platform::kKeyReturn);
    Choose("map_button");
    Choose("ok_button");
    EXPECT_NE(dynamic_cast<LevelMap*>(app->GetCurrentScreen()), nullptr);
    EXPECT_EQ(test::FindWidget<BoardDialog>(*app->GetWidgetManager()), app->GetCurrentScreen());
    EXPECT_EQ(LoggedResults(), "3");
}

}  // namespace
