#include "boards/base_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "boards/dialogs/shop_dialog.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "ispy/zoom_handler.h"
#include "platform/files.h"
#include "support/fake_game.h"
#include "support/plain_board.h"
#include "support/project_paths.h"
#include "support/widget_stage.h"

namespace {

using test::PlainBoard;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSlide = 55;
constexpr int kWinEffect = 355;

const std::string kOneFrame =
    R"(<Frames><spot x="9" y="9" w="50" h="50"/><Frame x="300" y="300" w="200" h="80"/></Frames>)";

std::string Story(const std::string& endFrames = kOneFrame) {
    return R"(<Characters><character path="actor"/></Characters><Dialog><Sequence magic_window="" name="L_BEGIN">)" +
           kOneFrame + R"(</Sequence><Sequence magic_window="" name="L_END">)" + endFrames +
           "</Sequence></Dialog>";
}

std::string HelpTopics() {
    return R"(<Help><Sequence name="once">)" + kOneFrame + R"(</Sequence><Sequence name="ever" always="1">)" +
           kOneFrame + "</Sequence></Help>";
}

class LockingZoom : public ZoomHandler {
    ZoomState OnZoomState(ZoomState state) override { return state; }
    ZoomState UpdateZoom(ZoomState state, float /*seconds*/) override { return state; }
    void DrawOverZoom(Lark::Graphics* /*g*/) override {}
    [[nodiscard]] bool LocksInput() const override { return true; }
};

class BoardTest : public testing::Test {
protected:
    BoardTest() {
        for (const std::string name :
             {"game_menu", "confirm_progress", "stats", "shop", "clues", "focus_restart_dialog"}) {
            const std::string path = "interface/" + name + ".xml";
            game.folder.Write(path, *platform::ReadWholeFile(test::SourceDir() + "/sample/" + path));
        }
        for (const char* path :
             {"button", "actor", "interface/btn_large_normal", "interface/wide_normal",
              "interface/options/thumb", "interface/options/track", "interface/interface_general_hint"}) {
            game.AddPicture(path, 30, 30);
        }
        game.look.buttonParams.normal = game.LoadImageForDisplay("button");
        game.widgetManager = &stage.manager;
        game.statistics.GameStart("statistics.log");
    }
    ~BoardTest() override { Leave(); }

    void Show(const std::string& level = "<none/>", float timeLimit = 600) {
        Leave();
        game.calls.clear();
        board = std::make_unique<PlainBoard>(game, game.folder.Write("level.xml", level), timeLimit);
        game.currentScreen = board.get();
        stage.Add(*board, game.GetScreenRect());
        stage.manager.SetFocus(board.get());
    }
    void Leave() {
        if (board) stage.manager.RemoveWidget(board.get());
        EXPECT_TRUE(stage.manager.children.empty());
        EXPECT_FALSE(game.IsInputLocked());
        game.queuedWidgets.clear();
        board.reset();
    }
    /// Presses a button of the front-most dialog once that is at rest.
    void Choose(const char* element) {
        stage.Update(kSlide);
        const auto* dialog = test::FindWidget<BoardDialog>(stage.manager);
        ASSERT_NE(dialog, nullptr);
        stage.Click(test::MiddleOf(*dialog->FindControl(element)));
    }
    void ClickThroughSequence() {
        for (int click = 0; click < 500 && board->IsStoryOrTutorialShowing(); ++click) {
            stage.Click({5, 760});
            stage.Update();
        }
        ASSERT_FALSE(board->IsStoryOrTutorialShowing());
    }
    void LoseAndRegainFocus() {
        stage.manager.OnAppFocusLost();
        stage.manager.OnAppFocusGained();
    }
    bool ClockRuns() {
        const float before = board->timer.elapsed;
        stage.Update(3);
        return board->timer.elapsed > before;
    }
    int Calls(const char* name) { return static_cast<int>(std::ranges::count(game.calls, name)); }
    std::string LeaveAndReadStatistics() {
        Leave();
        return *platform::ReadWholeFile("statistics.log");
    }

    test::WidgetStage stage{1024, 768};
    test::FakeGame game;
    std::unique_ptr<PlainBoard> board;
};

TEST_F(BoardTest, FinishesOnceWhenTheFocusReturnsWhileTheStatisticsClose) {
    Show();
    stage.Click(PlainBoard::kOnGoal);
    stage.Update(kWinEffect - 10);
    LoseAndRegainFocus();
    EXPECT_THAT(game.calls, ElementsAre("MarkCurrentLevelCompleted"));
    stage.Update(10);
    Choose("ok_button");
    LoseAndRegainFocus();
    LoseAndRegainFocus();
    stage.Update(kSlide);
    EXPECT_EQ(Calls("FinishLevel"), 1);
    EXPECT_THAT(LeaveAndReadStatistics(), HasSubstr(R"(result="1" time_left="600")"));
}

TEST_F(BoardTest, TimeUpLeadsByAClickToTheMapAndNeverCompletes) {
    Show("<none/>", 1);
    stage.Update(150);
    stage.Click(PlainBoard::kOnGoal);
    stage.Update(60);
    LoseAndRegainFocus();
    board->ContinueToLevelEnd();
    EXPECT_THAT(game.calls, ElementsAre());
    stage.Click(PlainBoard::kOnGoal);
    EXPECT_THAT(game.calls, ElementsAre("GotoLevelMap"));
    EXPECT_THAT(game.sounds.played, ElementsAre("level_failed"));
    EXPECT_THAT(LeaveAndReadStatistics(), HasSubstr(R"(result="2")"));
}

TEST_F(BoardTest, RelaxedPlayerNeverRunsOutOfTime) {
    game.profile.relaxed = true;
    Show("<none/>", 1);
    stage.Update(200);
    EXPECT_FALSE(board->IsTimeUp());
}

TEST_F(BoardTest, WinDuringAZoomCountsWhenTheZoomEnds) {
    Show();
    board->StartZoomSnapshot({830, 0, 194, 150}, {0, 0, 800, 600}, 1, 0.5f, nullptr);
    stage.Click(PlainBoard::kOnGoal);
    stage.Update(120);
    EXPECT_THAT(stage.ColorAt({400, 200}), test::LooksLike(0xFF0000));
    EXPECT_FALSE(board->IsLevelCompleted());
    stage.Update(140);
    EXPECT_TRUE(board->IsLevelCompleted());
}

TEST_F(BoardTest, EndDialogWaitsForARunningDialog) {
    Show(Story());
    board->ContinueToLevelEnd();
    ClickThroughSequence();
    EXPECT_EQ(Calls("FinishLevel"), 0);
    stage.Update();
    ASSERT_TRUE(board->IsStoryDialogRunning());
    ClickThroughSequence();
    EXPECT_EQ(Calls("FinishLevel"), 1);
    EXPECT_THAT(board->events, ElementsAre("gameplay"));
}

TEST_F(BoardTest, EmptyEndDialogStillEndsTheLevel) {
    Show(Story(""));
    ClickThroughSequence();
    board->ContinueToLevelEnd();
    EXPECT_EQ(Calls("FinishLevel"), 1);
}

TEST_F(BoardTest, TakesWhateverIsOpenWithItWhenRemoved) {
    LockingZoom zoom;
    const std::function<void()> openers[] = {
        [&] { board->cursorPull.Start(); },
        [&] {
            board->StartZoomSnapshot({0, 0, 10, 10}, {0, 0, 20, 20}, 5, 5, &zoom);
        },
        [&] { board->OpenMenu(), Choose("map_button"); },
        [&] { board->Shop(), Choose("help_button"); },
        [&] { board->ConfirmProgress(); },
        [&] { board->ShowClue(); },
        [&] { board->ShowStatsDialog(); },
        [&] { board->ShowFocusRestartDialog(); },
        [&] { board->Help(); },
        [&] { board->PlayEndDialog(); },
    };
    for (const auto& open : openers) {
        Show(Story() + HelpTopics() + "<Clue/>");
        ClickThroughSequence();
        open();
        stage.Update(10);
        EXPECT_TRUE(game.IsInputLocked() || !board->IsPlayAllowed());
        Leave();
        EXPECT_EQ(Calls("FinishLevel"), 0);
    }
}

TEST_F(BoardTest, BoardThatWasNeverShownWritesNoStatistics) {
    { const PlainBoard preloaded(game, "", 60); }
    EXPECT_THAT(LeaveAndReadStatistics(), testing::Not(HasSubstr("LevelEnd")));
}

TEST_F(BoardTest, MenuAndWindowFocusPauseInAnyOrder) {
    Show();
    stage.manager.OnAppFocusLost();
    EXPECT_FALSE(ClockRuns());
    stage.manager.SetFocus(nullptr);
    stage.manager.SetFocus(board.get());
    stage.manager.OnAppFocusGained();
    EXPECT_TRUE(ClockRuns());

    stage.Tap(platform::kKeyReturn);
    LoseAndRegainFocus();
    Choose("map_button");
    Choose("cancel_button");
    EXPECT_FALSE(ClockRuns());
    Choose("resume_button");
    stage.Update(kSlide);
    EXPECT_TRUE(ClockRuns());

    stage.Tap(platform::kKeySpace);
    Choose("main_menu_button");
    EXPECT_EQ(Calls("GotoMainMenu"), 1);
    EXPECT_THAT(LeaveAndReadStatistics(), HasSubstr(R"(result="4" time_left="0")"));
}

TEST_F(BoardTest, TutorialCountsOnlyUnpausedUpdates) {
    Show("<Tutorial><Sequence>" + kOneFrame + "</Sequence></Tutorial>");
    stage.Update(199);
    stage.manager.OnAppFocusLost();
    stage.Update(50);
    stage.manager.OnAppFocusGained();
    EXPECT_THAT(board->events, ElementsAre("gameplay"));
    stage.Update();
    EXPECT_THAT(board->events, ElementsAre("gameplay", "tutorial"));
}

TEST_F(BoardTest, HelpTopicPlaysOnceUnlessForcedOrAlways) {
    const struct {
        const char* topic;
        bool forced;
        bool plays;
    } cases[] = {{"once", false, true}, {"once", false, false}, {"once", true, true},
                 {"ever", false, true}, {"ever", false, true},  {"unknown", true, false}};
    Show(HelpTopics());
    for (const auto& [topic, forced, plays] : cases) {
        board->ShowTutorial(topic, forced);
        EXPECT_EQ(board->IsStoryOrTutorialShowing(), plays) << topic;
        EXPECT_EQ(ClockRuns(), !plays) << topic;
        ClickThroughSequence();
        EXPECT_TRUE(ClockRuns()) << topic;
    }
    EXPECT_TRUE(game.profile.IsHelpSeen("minigameonce"));
}

TEST_F(BoardTest, ShopAppliesItsSlidersAndEndsThePause) {
    Show();
    board->Shop();
    stage.Update(kSlide);
    const Lark::Point slider =
        test::FindWidget<ShopDialog>(stage.manager)->FindControl("slider0")->GetAbsPos();
    stage.Drag(slider + Lark::Point{30, 15}, slider + Lark::Point{260, 15});
    EXPECT_FALSE(ClockRuns());
    Choose("ok_button");
    EXPECT_THAT(board->supplies, ElementsAre(9, 2, 3, 4, 5));
    EXPECT_TRUE(ClockRuns());
}

TEST_F(BoardTest, CursorPullEndsNearTheMiddleAndFreesTheMouse) {
    Show();
    board->cursorPull.Start();
    stage.Update(100);
    board->cursorPull.Start();
    EXPECT_TRUE(game.IsInputLocked());
    stage.Update(52);
    EXPECT_FALSE(game.IsInputLocked());
    EXPECT_TRUE(Lark::Rect(405, 277, 214, 214).Contains(game.cursorPosition));
    EXPECT_EQ(stage.manager.lastMouseX, game.cursorPosition.x);
}

TEST_F(BoardTest, GeneralHintDarkensAllButItsRectanglesForThreeSeconds) {
    Show();
    board->GetGeneralHint().rectangles = {MakeHintRect({60, 0, 900, 20}, 200)};
    EXPECT_EQ(board->GetGeneralHint().rectangles[0], Lark::Rect(-176, 0, 1200, 320));
    board->GetGeneralHint().Show();
    stage.Update(290);
    EXPECT_THAT(stage.ColorAt({10, 100}), test::LooksLike(0x005000));
    EXPECT_THAT(stage.ColorAt({10, 500}), test::LooksLike(0x002A00));
    stage.Update(70);
    EXPECT_THAT(stage.ColorAt({10, 500}), test::LooksLike(0x005000));
}

TEST_F(BoardTest, HintButtonSpendsAUseOnlyWhenAHintIsGiven) {
    struct Handler : MinigameInterfaceHintHandler {
        bool UseHint() override { return ++asked > 1; }
        int asked = 0;
    } handler;
    MinigameInterfaceHint button(&game.font, handler, "hint");
    button.usesLeft = 2;
    button.OnClick(190, 550);
    for (int click = 0; click < 5; ++click) button.OnClick(200, 550);
    EXPECT_EQ(handler.asked, 3);
    EXPECT_TRUE(button.disabled);
}

}  // namespace
