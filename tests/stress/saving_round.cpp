// The game killed at any moment while it saves, and saving to a full or a read-only folder: the last
// profile and settings that were saved whole always load, and every save that failed is told in the game.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "game/screens/save_failed_notice.h"
#include "game/tallis2_app.h"
#include "stress/round_settings.h"
#include "stress/watchdog.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// An unprivileged user, for a folder that even the administrator must not be able to write.
constexpr uid_t kNobody = 65534;
/// Beyond the start-up, and most kills fall among the saves.
constexpr int kLongestLifeMs = 1500;

enum class Folder { Writable, Full, ReadOnly };

/// What a game holds in one process: the score and the music volume that it loaded.
struct Loaded {
    int32_t score = -1;
    int32_t volume = -1;
    bool damaged = false;
};

/// Runs `work` in a child process, which must not return into the test program.
template <class Work>
pid_t Spawn(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 1;
        try {
            status = work();
        } catch (...) {
        }
        _exit(status);
    }
    return child;
}

Tallis2App& LaunchIn(test::AppDriver& driver, const std::string& home) {
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    return driver.Launch<Tallis2App>();
}

int32_t VolumeOf(Tallis2App& app) {
    return static_cast<int32_t>(std::lround(app.GetMusicVolume() * 100));
}

/// The notice of a failed save comes over the screen that `stands` tells, and stays there until the player
/// closes it.
bool IsToldOver(test::AppDriver& driver, Tallis2App& app, const std::function<bool()>& stands) {
    const auto told = [&] { return dynamic_cast<const SaveFailedNotice*>(app.GetOverlay()) && stands(); };
    if (!driver.AdvanceUntil(told, 20'000)) return false;
    driver.FastForward(2000);
    const auto* notice = dynamic_cast<const SaveFailedNotice*>(app.GetOverlay());
    const Lark::Widget* ok = told() ? notice->FindControl("ok_button") : nullptr;
    if (!ok) return false;
    driver.Click(test::MiddleOf(*ok));
    return driver.AdvanceUntil([&] { return app.GetOverlay() == nullptr; }, 5000);
}

/// In a folder that takes nothing, each save fails: the one of the options, and those on the way to the
/// map, into a level and on from it once it is won. The player hears of each in the game.
int TellsOfEveryFailedSave(test::AppDriver& driver, Tallis2App& app) {
    const auto untold = [](const char* when, int status) {
        std::fprintf(stderr, "STRESS saving: the player was not told of the failed save %s\n", when);
        return status;
    };
    if (!IsToldOver(driver, app, [&] { return app.GetCurrentScreen() != nullptr; }))
        return untold("of the options", 5);
    app.GotoLevelMap();
    if (!IsToldOver(driver, app, [&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()) != nullptr; }))
        return untold("on the way to the map", 6);
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    if (!test::EnterLevel(driver, app, first) ||
        !IsToldOver(driver, app, [&] { return app.GetCurrentLevelName() == first; })) {
        return untold("on the way into a level", 7);
    }
    // As the board does when the level is won.
    app.FinishLevel();
    driver.Advance(100);
    test::AwaitBuild(driver, app);
    const auto goneOn = [&] { return app.GetAwaitedLevel().empty() && app.GetCurrentLevelName() != first; };
    if (!IsToldOver(driver, app, goneOn)) return untold("of a won level", 8);
    return 0;
}

/// The game starts on the saved files and saves, ever higher scores, until it is killed. Each score that
/// was saved is written to `confirmed` afterwards. In a folder that takes nothing it saves once and quits,
/// and it must have loaded `expected` first and tell the player.
int SaveUntilKilled(const std::string& home, int confirmed, Folder folder, int32_t expected = 0) {
    if (folder == Folder::Full) {
        // A file may not grow past a few bytes, and writing more fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{16, 16};
        setrlimit(RLIMIT_FSIZE, &tiny);
    } else if (folder == Folder::ReadOnly && getuid() == 0 &&
               (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        return 2;
    }
    test::AppDriver driver(test::BinaryDir() + "/game");
    Tallis2App& app = LaunchIn(driver, home);
    if (folder != Folder::Writable && app.GetProfile().score != expected) return 4;
    for (int32_t score = app.GetProfile().score + 1;; ++score) {
        app.GetProfile().score = score;
        app.SetMusicVolume((score % 101) / 100.0);
        app.SaveOptions();
        if (folder != Folder::Writable) {
            if (const int status = TellsOfEveryFailedSave(driver, app); status != 0) return status;
            break;
        }
        if (write(confirmed, &score, sizeof score) != sizeof score) return 3;
    }
    driver.Quit();
    return 0;
}

/// Starts the game on the files as they are, and reports what it loaded.
Loaded Load(const std::string& home) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = Spawn([&] {
        close(channel[0]);
        test::AppDriver driver(test::BinaryDir() + "/game");
        Tallis2App& app = LaunchIn(driver, home);
        Loaded loaded{app.GetProfile().score, VolumeOf(app), false};
        for (const auto& entry : fs::recursive_directory_iterator(home)) {
            loaded.damaged |= entry.path().filename().string().find(".damaged") != std::string::npos;
        }
        // Out without saving, so that nothing of this run is taken for the last one's.
        return write(channel[1], &loaded, sizeof loaded) == sizeof loaded ? 0 : 1;
    });
    close(channel[1]);
    Loaded loaded;
    if (read(channel[0], &loaded, sizeof loaded) != sizeof loaded) loaded = {};
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return loaded;
}

/// Every file and folder of the player's, as `kNobody` would have them for a read-only folder, or back.
void HandOver(const std::string& home, bool toNobody) {
    // The folder above must let the other user pass.
    fs::permissions(home, fs::perms::others_exec,
                    toNobody ? fs::perm_options::add : fs::perm_options::remove);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (getuid() == 0 &&
            chown(entry.path().c_str(), toNobody ? kNobody : 0, toNobody ? kNobody : 0) != 0) {
            ADD_FAILURE() << "cannot hand over " << entry.path();
        }
        if (entry.is_directory()) {
            fs::permissions(entry.path(),
                            toNobody ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        }
    }
}

int CountLeftovers(const std::string& home) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home))
        count += entry.path().extension() == ".tmp";
    return count;
}

TEST(Stress, Saving) {
    const auto settings = stress::RoundSettings::FromEnvironment(20);
    const stress::RoundClock clock(settings.seconds);
    stress::Watchdog watchdog(300);
    std::mt19937 random(settings.seed);
    test::TempFolder home;

    Loaded last = Load(home.Path());
    ASSERT_EQ(last.score, 0) << "a new player's game does not start";
    int kills = 0, saves = 0, restricted = 0;
    for (int64_t round = 0; round < settings.count; ++round) {
        if (clock.IsUp()) break;
        watchdog.Beat("kill " + std::to_string(round));
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = Spawn([&] {
            close(channel[0]);
            return SaveUntilKilled(home.Path(), channel[1], Folder::Writable);
        });
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % kLongestLifeMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++kills;

        // The scores that the child saved whole; the one after the last may be saved too.
        int32_t confirmed = last.score, score = 0;
        while (read(channel[0], &score, sizeof score) == sizeof score) confirmed = score, ++saves;
        close(channel[0]);
        const Loaded now = Load(home.Path());
        SCOPED_TRACE("kill " + std::to_string(round) + ", last saved " + std::to_string(confirmed));
        EXPECT_FALSE(now.damaged) << "a file was set aside as damaged";
        EXPECT_TRUE(now.score == confirmed || now.score == confirmed + 1)
            << "the profile holds " << now.score;
        // The settings follow the profile, and may lag it by one save.
        EXPECT_TRUE(now.volume == now.score % 101 || now.volume == (now.score + 100) % 101 || now.score == 0)
            << "the settings hold " << now.volume;
        if (now.score < 0) last = Loaded{};
        if (now.score >= 0) last = now;

        // Now and then the disk is full, or the folder read-only: nothing may be lost, and nothing crash.
        if (round % 10 != 9) continue;
        for (const Folder folder : {Folder::Full, Folder::ReadOnly}) {
            SCOPED_TRACE(folder == Folder::Full ? "full" : "read-only");
            if (folder == Folder::ReadOnly) HandOver(home.Path(), true);
            const pid_t saver = Spawn([&] { return SaveUntilKilled(home.Path(), -1, folder, last.score); });
            waitpid(saver, &status, 0);
            if (folder == Folder::ReadOnly) HandOver(home.Path(), false);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the game failed, status " << status;
            const Loaded after = Load(home.Path());
            EXPECT_EQ(after.score, last.score);
            EXPECT_EQ(after.volume, last.volume);
            EXPECT_FALSE(after.damaged);
            ++restricted;
        }
    }
    stress::PrintFigures("saving", kills, clock.Seconds(),
                         "saves=" + std::to_string(saves) +
                             " full_or_read_only=" + std::to_string(restricted) +
                             " leftover_tmp=" + std::to_string(CountLeftovers(home.Path())));
}

}  // namespace
