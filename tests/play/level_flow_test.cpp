// The ways into a level: the board is built in the background, and the screen in front of it is drawn and
// answers on every frame until the board takes over.

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "base/paths.h"
#include "boards/dialogs/focus_restart_dialog.h"
#include "game/level_factory.h"
#include "game/level_preloader.h"
#include "game/screens/journal.h"
#include "game/screens/level_map.h"
#include "game/screens/loading_screen.h"
#include "game/screens/main_menu.h"
#include "minigames/tricks_search/word_tables/trick5_board.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "play/play_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"

namespace {

/// About one frame at 60 Hz.
constexpr int kFrameMs = 16;
/// The corner of the loading screen's bar, and its frame's colour.
constexpr Lark::Point kBarCorner{263, 549};
constexpr uint32_t kBarFrame = 0x7D5029;

/// Equal but for the rounding of the drawing.
bool IsNear(uint32_t pixel, uint32_t colour) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 3)
            return false;
    }
    return true;
}

/// What the frames showed on the way into a level.
struct Way {
    int frames = 0;
    /// Of the game's time.
    uint32_t milliseconds = 0;
    bool inFront = true;
    bool progressRose = true;
    float lastProgress = 0;
};

class LevelFlow : public Play {
protected:
    /// Plays frame by frame until the level is current, and checks that each frame before it showed what
    /// `showsInFront` accepts, drawn anew.
    /// The time is counted from `start`.
    Way Follow(const std::string& name, const std::function<bool()>& showsInFront,
               uint32_t start = platform::Ticks()) {
        Way way;
        const LevelPreloader& preloader = app.GetPreloader();
        for (int step = 0;
             step < 2000 && !(app.GetCurrentLevelName() == name && app.GetAwaitedLevel().empty()); ++step) {
            const int drawn = app.statistics.drawCount;
            driver.Advance(kFrameMs);
            if (app.GetCurrentLevelName() == name && app.GetAwaitedLevel().empty()) break;
            ++way.frames;
            way.milliseconds = platform::Ticks() - start;
            way.inFront = way.inFront && showsInFront() && app.statistics.drawCount > drawn;
            const float progress = preloader.GetProgress();
            way.progressRose = way.progressRose && progress >= way.lastProgress;
            way.lastProgress = progress;
            if (way.frames == 3 || way.frames == 60) Snap("while building " + std::to_string(way.frames));
        }
        EXPECT_EQ(app.GetCurrentLevelName(), name);
        EXPECT_NE(app.GetCurrentBoard(), nullptr);
        return way;
    }

    template <class Screen>
    bool Shows() const {
        return dynamic_cast<Screen*>(app.GetCurrentScreen()) != nullptr;
    }

    static std::string GameLog() {
        return platform::ReadWholeFile(Lark::GetAppDataFolder() + "game.log").value_or("");
    }
};

TEST_F(LevelFlow, FromTheMapTheLoadingScreenStandsUntilTheBoardIsThere) {
    app.GotoLevelMap();
    driver.Advance(100);
    ASSERT_TRUE(Shows<LevelMap>());
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const uint32_t click = platform::Ticks();
    driver.Click({112, 186});  // The first stop of the road.
    const Way way = Follow(
        first, [&] { return Shows<LoadingScreen>() && IsNear(driver.PixelAt(kBarCorner), kBarFrame); },
        click);
    EXPECT_TRUE(way.inFront);
    EXPECT_GE(way.milliseconds, 250u) << "the loading screen only flashed";
    EXPECT_TRUE(way.progressRose);
    EXPECT_GT(way.lastProgress, 0.5f);
}

TEST_F(LevelFlow, FromTheMainMenuTheMenuGoesOnUntilTheBoardIsThere) {
    driver.FastForward(100);
    ASSERT_TRUE(Shows<QvMainMenu>());
    Press("BUTTON_PLAY");
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const Way way = Follow(first, [&] { return Shows<QvMainMenu>(); });
    EXPECT_TRUE(way.inFront);
    EXPECT_GT(way.frames, 0) << "the menu stood still while the board was built";
}

TEST_F(LevelFlow, TryAgainKeepsTheOldBoardUntilTheNewOneIsThere) {
    auto& finished = Enter<Trick5Board>("PARLOUR_WORDS");
    for (int clicks = 0; clicks < 200 && !finished.IsPaused(); ++clicks) {
        driver.Click(kCorner);
        driver.FastForward(400);
    }
    ASSERT_TRUE(finished.IsOver());
    driver.FastForward(1500);
    const auto* dialog = test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
    ASSERT_NE(dialog, nullptr);
    Click(*dialog->FindControl("try_again_button"));
    // The board is built in real time, which the driver's clock does not wait for: on a busy machine it can
    // be there before the test looks, and then no frame of the way can be counted.
    ASSERT_TRUE(driver.AdvanceUntil(
        [&] { return !app.GetAwaitedLevel().empty() || app.GetCurrentBoard() != &finished; }, 2000));
    const bool underWay = app.GetCurrentBoard() == &finished;
    const Way way = Follow(level, [&] { return app.GetCurrentBoard() == &finished; });
    EXPECT_TRUE(way.inFront);
    if (underWay && way.frames == 0) GTEST_LOG_(INFO) << "the new board was there before a frame went by";
    EXPECT_NE(app.GetCurrentBoard(), &finished);
}

TEST_F(LevelFlow, AfterAWonLevelTheJournalStandsUntilTheNextBoardIsThere) {
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const std::string second = app.GetLevelFactory().GetSuccessor(first);
    Enter<BaseBoard>(first);
    (this->*Solutions().at(first))();
    for (int rounds = 0; rounds < 300 && app.GetAwaitedLevel().empty(); ++rounds) {
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else if (const auto* button = FindButtonSaying("BUTTON_CONTINUE")) {
            Click(*button);
        }
        driver.Advance(100);
    }
    ASSERT_EQ(app.GetAwaitedLevel(), second);
    const Way way = Follow(second, [&] { return dynamic_cast<QvJournal*>(app.GetOverlay()) != nullptr; });
    EXPECT_TRUE(way.inFront);
    EXPECT_GE(way.milliseconds, 1000u) << "the journal closed before it could be read";
}

TEST_F(LevelFlow, ABoardThatCannotBeBuiltLeadsFromTheLoadingScreenToTheMap) {
    app.GotoLevelMap();
    driver.Advance(100);
    app.GotoLevel("NO SUCH LEVEL");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LoadingScreen>(); }, 1000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 5000));
    EXPECT_THAT(GameLog(), testing::HasSubstr("NO SUCH LEVEL"));
    EXPECT_TRUE(app.GetAwaitedLevel().empty());
}

TEST_F(LevelFlow, LeavingWhileTheBoardIsBuiltDropsIt) {
    driver.FastForward(100);
    Press("BUTTON_PLAY");
    ASSERT_FALSE(app.GetAwaitedLevel().empty());
    app.GotoLevelMap();
    driver.Advance(20);
    EXPECT_TRUE(app.GetAwaitedLevel().empty());
    EXPECT_TRUE(app.GetPreloader().GetLevelName().empty());
    driver.FastForward(3000);
    EXPECT_TRUE(Shows<LevelMap>()) << "a dropped board must not start";

    // And the game quits while the loading screen waits for one.
    app.GotoLevel(app.GetLevelFactory().GetLevels().front().name);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LoadingScreen>(); }, 1000));
    driver.Quit();
}

}  // namespace
