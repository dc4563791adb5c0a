// Random input on every level: nothing crashes or hangs, and afterwards the menu still opens and leaves.

#include <gtest/gtest.h>

#include "game/level_factory.h"
#include "stress/random_player.h"
#include "stress/round_settings.h"
#include "stress/watchdog.h"
#include "support/project_paths.h"

namespace {

/// Each level has a seed of its own, so that a fault comes back when only its level is played.
constexpr uint32_t kSeedStride = 1000;

TEST(Stress, RandomInput) {
    const auto settings = stress::RoundSettings::FromEnvironment(2000);
    const stress::RoundClock clock(settings.seconds);
    stress::Watchdog watchdog(300);
    stress::RandomPlayer player(test::BinaryDir() + "/game");

    const std::vector<LevelRecord> levels = player.App().GetLevelFactory().GetLevels();
    const int64_t perLevel = std::max<int64_t>(1, settings.count / static_cast<int64_t>(levels.size()));
    int played = 0;
    for (size_t index = 0; index < levels.size(); ++index) {
        if (!settings.IsMine(static_cast<int64_t>(index)) || !settings.Plays(levels[index].name)) continue;
        if (clock.IsUp()) break;
        const std::string& level = levels[index].name;
        SCOPED_TRACE(level);
        watchdog.Beat(level);
        player.heartbeat = [&] {
            watchdog.Beat(level + " after " + std::to_string(player.posted) + " events");
        };
        try {
            player.Play(level, perLevel, settings.seed * kSeedStride + index);
            player.Calm();
            EXPECT_TRUE(player.LeaveByMenu()) << "the menu no longer leaves " << level;
            player.Driver().FastForward(500);
            EXPECT_FALSE(player.App().IsInputLocked()) << "input stays locked after " << level;
        } catch (const test::ProcessExit& exit) {
            ADD_FAILURE() << "the game ended with status " << exit.status << " in " << level;
        }
        ++played;
    }
    stress::PrintFigures(
        "random-input", player.posted, clock.Seconds(),
        "levels=" + std::to_string(played) + " relaunches=" + std::to_string(player.relaunches));
}

}  // namespace
