// The game under strain: a damaged profile, and a player who does not wait for the preloader.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "game/game_profiles.h"
#include "game/level_factory.h"
#include "game/level_preloader.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "game/screens/save_failed_notice.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "platform/files.h"
#include "play/play_driver.h"
#include "support/temp_folder.h"

namespace {

TEST_F(Play, DamagedProfileIsSetAsideAndNeverOverwritten) {
    const std::string path = Lark::GetAppDataFolder() + "0.profile";
    app.GetProfile().SetLevelCompleted("STUDY");
    driver.Quit();
    const std::string whole = *platform::ReadWholeFile(path);
    ASSERT_THAT(whole, testing::HasSubstr("STUDY"));

    const std::vector<std::pair<std::string, std::string>> damages{
        {".damaged", whole.substr(0, whole.find("<End"))},
        {".damaged2", std::string("\0\xFF<<", 4)},
        {".damaged3", ""}};
    for (const auto& [suffix, content] : damages) {
        SCOPED_TRACE(suffix);
        platform::ReplaceFile(path, content);
        Tallis2App& game = driver.Launch<Tallis2App>();
        driver.FastForward(100);
        EXPECT_NE(dynamic_cast<QvMainMenu*>(game.GetCurrentScreen()), nullptr);
        EXPECT_FALSE(game.GetProfile().IsLevelCompleted("STUDY"));
        game.GetProfile().relaxed = true;
        driver.Quit();
    }
    for (const auto& [suffix, content] : damages) EXPECT_EQ(platform::ReadWholeFile(path + suffix), content);
    EXPECT_TRUE(driver.Launch<Tallis2App>().GetProfile().relaxed);
}

// Every change of screen saves the profile. A file that holds it already is left alone, since writing it
// waits for the disk; one that holds anything else is written.
TEST_F(Play, AProfileIsWrittenOnlyWhereItsFileDiffers) {
    const std::string path = Lark::GetAppDataFolder() + "0.profile";
    const auto stamp = [&] {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) return std::pair<ino_t, long>{0, 0};
        return std::pair<ino_t, long>{status.st_ino, status.st_mtim.tv_nsec + status.st_mtim.tv_sec % 1000};
    };
    app.GotoLevelMap();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetCurrentScreen() && !app.GetCurrentBoard(); }, 1000));
    driver.FastForward(500);
    app.FinishSavingProfile();
    const auto before = stamp();
    ASSERT_NE(before.first, 0u);
    Open("STUDY");
    app.FinishSavingProfile();
    EXPECT_EQ(stamp(), before) << "the map and the loading screen wrote the same profile again";

    platform::ReplaceFile(path, "<Profile/>");
    app.GotoLevelMap();
    driver.FastForward(500);
    app.FinishSavingProfile();
    EXPECT_EQ(platform::ReadWholeFile(path), app.GetProfile().ToText());
}

// Each save writes on a thread of its own after the one before: saves asked for in a burst end with the file
// holding the last of them.
TEST(GameProfiles, SavesInABurstEndWithTheLast) {
    const test::TempFolder folder;
    GameProfiles profiles;
    profiles.Load(folder.Path() + "/");
    for (int level = 0; level < 20; ++level) {
        profiles.current.SetLevelCompleted("LEVEL_" + std::to_string(level));
        profiles.Save();
    }
    profiles.FinishSaving();
    EXPECT_EQ(platform::ReadWholeFile(folder.Path() + "/0.profile"), profiles.current.ToText());
    EXPECT_EQ(profiles.TakeUntoldFailure(), std::nullopt);
}

TEST_F(Play, AFailedSaveIsToldInTheGame) {
    // No file can replace a folder that stands where the profile belongs.
    const std::string path = Lark::GetAppDataFolder() + "0.profile";
    const auto block = [&] {
        platform::RemoveFile(path);
        ASSERT_TRUE(platform::MakeFolders(path + "/in the way"));
    };
    const auto expectNotice = [&](const std::string& frame) {
        ASSERT_TRUE(driver.AdvanceUntil([this] { return app.GetOverlay() != nullptr; }));
        const auto* notice = dynamic_cast<const SaveFailedNotice*>(app.GetOverlay());
        ASSERT_NE(notice, nullptr) << "the player was not told";
        EXPECT_THAT(notice->GetWording(),
                    testing::HasSubstr("could not be saved in the file\n" + path + "\n"));
        driver.FastForward(1500);
        Snap(frame);
        Press("BUTTON_OK");
        driver.FastForward(1500);
        EXPECT_EQ(app.GetOverlay(), nullptr);
    };
    block();
    Open("STUDY");
    expectNotice("entering");
    ASSERT_TRUE(platform::RemoveFolderTree(path));
    ReadOn();
    WinStudy();
    block();
    LeaveWon();
    expectNotice("won");

    // And each failure after, over the screen that it leads to.
    app.GotoMainMenu();
    expectNotice("menu");
}

// A folder's name need not be UTF-8, and the notice must not lead the player to a folder that is not there.
TEST_F(Play, AFailedSaveShowsEveryByteOfItsPath) {
    const SaveFailedNotice notice(app,
                                  "/home/pl\xFF\xFE"
                                  "ay\xC3/0.profile");
    EXPECT_THAT(notice.GetWording(), testing::HasSubstr(R"(/home/pl\xFF\xFEay\xC3/0.profile)"));
}

// A scene left for the menu whose progress cannot be written says so over the menu, naming the file.
TEST_F(Play, AFailedSaveOfASceneIsToldInTheGame) {
    Open("STUDY");
    ReadOn();
    const std::string path = app.GetProgressPath("STUDY");
    ASSERT_FALSE(path.empty());
    platform::RemoveFile(path);
    ASSERT_TRUE(platform::MakeFolders(path + "/in the way"));
    driver.PressKey(platform::kKeyReturn);
    driver.FastForward(1000);
    Press("BUTTON_MAIN_MENU");
    ASSERT_TRUE(driver.AdvanceUntil([this] { return app.GetOverlay() != nullptr; }));
    const auto* notice = dynamic_cast<const SaveFailedNotice*>(app.GetOverlay());
    ASSERT_NE(notice, nullptr) << "the player was not told";
    EXPECT_THAT(notice->GetWording(), testing::HasSubstr("could not be saved in the file\n" + path + "\n"));
    driver.FastForward(1500);
    Snap("told");
    Press("BUTTON_OK");
    driver.FastForward(1500);
    EXPECT_EQ(app.GetOverlay(), nullptr);
    EXPECT_TRUE(platform::RemoveFolderTree(path));
}

/// These prove most under the thread sanitizer.
class Preloading : public Play {
protected:
    /// Plays the first level up to the update in which the build of the second begins.
    void SetUp() override {
        const LevelFactory& factory = app.GetLevelFactory();
        Open(factory.GetLevels().front().name);
        successor = factory.GetSuccessor(level);
        ASSERT_EQ(app.GetPreloader().GetLevelName(), successor);
        // Without frames in between, the wait is short even in a slow build.
        app.GetCurrentScreen()->SetVisible(false);
        ASSERT_TRUE(driver.AdvanceUntil([this] { return app.GetPreloader().HasBegun(); }));
    }

    static int CountLevelEnds() {
        const std::string log = *platform::ReadWholeFile(Lark::GetAppDataFolder() + "statistics.xml");
        int count = 0;
        for (size_t at = 0; (at = log.find("<LevelEnd", at)) != log.npos; ++at) ++count;
        return count;
    }

    std::string successor;
};

TEST_F(Preloading, QuittingDropsTheBoardWithoutATrace) {
    driver.Quit();
    EXPECT_EQ(CountLevelEnds(), 1);
}

TEST_F(Preloading, RestartingDropsTheBoardWithoutATrace) {
    const Lark::Widget* playing = app.GetCurrentScreen();
    app.RestartLevel();
    AwaitLevelStart(playing);
    EXPECT_NE(app.GetCurrentScreen(), playing);
    EXPECT_EQ(app.GetCurrentLevelName(), level);
    EXPECT_FALSE(app.GetPreloader().HasBegun());
    EXPECT_EQ(CountLevelEnds(), 1);
}

TEST_F(Preloading, BoardIsReadyAfterAWayRoundByTheMap) {
    app.GotoLevelMap();
    driver.Advance(50);
    EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr);
    Open(successor);
    EXPECT_EQ(app.GetCurrentLevelName(), successor);
}

TEST(LevelPreloader, CancellingNeverWaitsAndTheBarGoesByTheLevelsLastBuild) {
    constexpr int kPictures = 30;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> halfWay;
    std::promise<void> goOn;
    std::atomic<int> builds = 0;
    LevelPreloader preloader([&](const std::string& name) -> std::unique_ptr<BaseBoard> {
        const bool measured = name == "NEXT" && builds > 1;
        ++builds;
        for (int picture = 0; picture < kPictures; ++picture) {
            if (measured && picture == kPictures / 2) {
                halfWay.set_value();
                goOn.get_future().wait();
            }
            LevelPreloader::NotePictureDecoded();
        }
        if (name == "SLOW") released.wait();
        return nullptr;
    });
    const auto awaitDone = [&] {
        while (!preloader.HasBegun()) preloader.Update(0);
        while (!preloader.IsDone()) std::this_thread::yield();
    };

    preloader.Schedule("SLOW", 0);
    preloader.Update(0);
    ASSERT_TRUE(preloader.HasBegun());
    preloader.Cancel();  // With the builder held up, a wait here would never end.
    EXPECT_TRUE(preloader.GetLevelName().empty());
    preloader.Schedule("NEXT", 0);
    preloader.Update(0);
    EXPECT_FALSE(preloader.HasBegun()) << "two builds at once";
    release.set_value();
    awaitDone();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(preloader.GetProgress(), 1);
    EXPECT_EQ(preloader.Take("NEXT"), nullptr);

    // Built once, the level is measured: half of its pictures is half the bar.
    preloader.Schedule("NEXT", 0);
    preloader.Update(0);
    halfWay.get_future().wait();
    EXPECT_FLOAT_EQ(preloader.GetProgress(), 0.5f);
    goOn.set_value();
    awaitDone();
    EXPECT_EQ(preloader.GetProgress(), 1);
}

TEST(LevelPreloader, ACancelledBuildThatAWantedOneWaitsForGoesAtItsPace) {
    struct Pace {
        int policy = -1;
        int niceness = 0;
    };
    const auto paceHere = [] { return Pace{sched_getscheduler(0), getpriority(PRIO_PROCESS, 0)}; };
    const Pace normal = paceHere();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<Pace> paceOfTheCancelled;
    LevelPreloader preloader([&](const std::string& name) -> std::unique_ptr<BaseBoard> {
        if (name == "CANCELLED") {
            released.wait();
            paceOfTheCancelled.set_value(paceHere());
        }
        return nullptr;
    });

    preloader.Schedule("CANCELLED", 0);
    preloader.Update(0);  // begins behind play, at the lowest priority
    ASSERT_TRUE(preloader.HasBegun());
    preloader.Schedule("WANTED", 0);
    preloader.SetPriority(platform::ThreadPriority::Normal);
    release.set_value();
    const Pace pace = paceOfTheCancelled.get_future().get();
    EXPECT_EQ(pace.policy, normal.policy) << "still a batch thread";
    // Only a user with the right may make a thread less nice again.
    if (geteuid() == 0) {
        EXPECT_EQ(pace.niceness, normal.niceness);
    }
    preloader.CancelAndWait();
}

// Leaving the game, or a change of screen mode, waits for the builds that run behind play: they go at the
// pace of the wait meanwhile, not only when the machine is idle.
TEST(LevelPreloader, ABuildThatIsWaitedForGoesAtThePaceOfTheWait) {
    using Wait = void (LevelPreloader::*)();
    for (const Wait wait : {Wait{&LevelPreloader::CancelAndWait}, Wait{&LevelPreloader::AwaitBuilds}}) {
        const auto paceHere = [] { return std::pair(sched_getscheduler(0), getpriority(PRIO_PROCESS, 0)); };
        const auto normal = paceHere();
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::promise<std::pair<int, int>> paceOfTheBuild;
        LevelPreloader preloader([&](const std::string& /*name*/) -> std::unique_ptr<BaseBoard> {
            released.wait();
            paceOfTheBuild.set_value(paceHere());
            return nullptr;
        });
        preloader.Schedule("BEHIND PLAY", 0);
        preloader.Update(0);
        ASSERT_TRUE(preloader.HasBegun());
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            release.set_value();
        });
        (preloader.*wait)();
        releaser.join();
        const auto pace = paceOfTheBuild.get_future().get();
        EXPECT_EQ(pace.first, normal.first) << "still a batch thread";
        if (geteuid() == 0) {
            EXPECT_EQ(pace.second, normal.second);
        }
    }
}

TEST_F(Play, EveryLevelIsBuiltInTheBackgroundWhileTheOneBeforeRuns) {
    const LevelFactory& factory = app.GetLevelFactory();
    LevelPreloader preloader([&](const std::string& name) { return factory.CreateBoardByName(name); });
    for (const LevelRecord& next : factory.GetLevels()) {
        preloader.Schedule(next.name, 0);
        preloader.Update(0);
        driver.Advance(50);
        EXPECT_NE(preloader.Take(next.name), nullptr) << next.name;
        Open(next.name);
    }
}

}  // namespace
