// Switching levels while the preloader builds the next one: no race, no leak, and no growth of memory
// once every level has been seen.

#include <gtest/gtest.h>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>

#include "game/level_factory.h"
#include "game/level_preloader.h"
#include "game/tallis2_app.h"
#include "stress/round_settings.h"
#include "stress/watchdog.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/project_paths.h"
#include "ui/widgets/widget.h"

namespace {

/// Resident memory may grow by so much after the first round, which fills the caches.
constexpr double kGrowthAllowed = 0.05;

TEST(Stress, LevelSwitches) {
    // Boards built ahead are allocated on another thread, from another of the C library's pools, which keeps
    // pages that they freed as it likes; with one pool for all threads what stays resident is what the game
    // holds.
    mallopt(M_ARENA_MAX, 1);
    const auto settings = stress::RoundSettings::FromEnvironment(90);
    const stress::RoundClock clock(settings.seconds);
    stress::Watchdog watchdog(300);
    std::mt19937 random(settings.seed);

    test::AppDriver driver(test::BinaryDir() + "/game");
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    Tallis2App& app = driver.Launch<Tallis2App>();
    const LevelFactory& factory = app.GetLevelFactory();
    const std::vector<LevelRecord>& levels = factory.GetLevels();

    // Resident memory in a state to which the round can come back: the main menu, after a level that has no
    // level after it, so that nothing is built ahead. What the allocator keeps for later use is handed back
    // first, since that is no growth.
    const auto last = std::ranges::find_if(levels, [&](const LevelRecord& record) {
        return !factory.FindLevel(factory.GetSuccessor(record.name));
    });
    const auto settledKib = [&] {
        if (last != levels.end()) {
            EXPECT_TRUE(test::EnterLevel(driver, app, last->name));
        }
        app.GotoMainMenu();
        driver.Advance(200);
        malloc_trim(0);
        return stress::ResidentKib();
    };

    int64_t switches = 0, taken = 0, dropped = 0, abandoned = 0, firstRound = 0, firstRoundKib = 0;
    std::set<std::string> seen;
    std::string level = levels.front().name;
    seen.insert(level);
    for (; switches < settings.count; ++switches) {
        if (clock.IsUp()) break;
        watchdog.Beat(level);
        SCOPED_TRACE(level);
        // Now and then the player leaves for the menu while the board that they asked for is being built.
        if (random() % 6 == 0) {
            app.GotoLevel(level);
            driver.Advance(static_cast<int>(random() % 40));
            ++abandoned;
            app.GotoMainMenu();
            driver.Advance(20);
            EXPECT_TRUE(app.GetAwaitedLevel().empty());
        }
        EXPECT_TRUE(test::EnterLevel(driver, app, level));
        EXPECT_EQ(app.GetCurrentLevelName(), level);

        // Leave before the build begins, while it runs, or once it is done. Without frames, the wait for
        // its start is short; while it runs the screen is drawn, as it would be.
        if (!app.GetPreloader().GetLevelName().empty() && random() % 4) {
            Lark::Widget& screen = *app.GetCurrentScreen();
            screen.SetVisible(false);
            EXPECT_TRUE(driver.AdvanceUntil([&] { return app.GetPreloader().HasBegun(); }))
                << "the next level is never built";
            screen.SetVisible(true);
            random() % 2 ? driver.Advance(random() % 60) : driver.FastForward(random() % 3000);
        } else {
            driver.Advance(random() % 100);
        }
        // Mostly on to the level that is being built, so that it is taken; now and then elsewhere, so that
        // it is thrown away. Elsewhere is a level not yet seen while there is one, so that the first round
        // ends early and the growth after it is measured over most of the switches.
        const std::string successor = factory.GetSuccessor(level);
        const bool onward = !successor.empty() && factory.FindLevel(successor) && random() % 4;
        std::vector<std::string> unseen;
        for (const LevelRecord& record : levels) {
            if (!seen.contains(record.name)) unseen.push_back(record.name);
        }
        const std::string next = onward           ? successor
                                 : unseen.empty() ? levels[random() % levels.size()].name
                                                  : unseen[random() % unseen.size()];
        (next == app.GetPreloader().GetLevelName() ? taken : dropped) += app.GetPreloader().HasBegun();
        level = next;
        // The first round ends when every level has been played once.
        seen.insert(level);
        if (!firstRoundKib && seen.size() == levels.size()) {
            firstRoundKib = settledKib();
            firstRound = switches + 1;
        }
        if ((switches + 1) % levels.size() == 0) {
            std::printf("STRESS memory after %lld switches: %lld KiB\n", static_cast<long long>(switches) + 1,
                        static_cast<long long>(stress::ResidentKib()));
        }
    }
    const int64_t endKib = settledKib();
    const double growth = firstRoundKib ? static_cast<double>(endKib - firstRoundKib) / firstRoundKib : 0;
#ifndef LARK_SANITIZED
    // A sanitizer's allocator holds freed memory back, and only the plain build can tell.
    if (firstRoundKib) {
        EXPECT_LE(growth, kGrowthAllowed)
            << "resident memory grew from " << firstRoundKib << " KiB to " << endKib;
    }
#endif
    stress::PrintFigures(
        "level-switches", switches, clock.Seconds(),
        "taken=" + std::to_string(taken) + " dropped=" + std::to_string(dropped) +
            " abandoned=" + std::to_string(abandoned) + " first_round=" + std::to_string(firstRound) +
            " first_round_kib=" + std::to_string(firstRoundKib) + " end_kib=" + std::to_string(endKib) +
            " growth_percent=" + std::to_string(static_cast<int>(std::lround(growth * 100))));
}

}  // namespace
