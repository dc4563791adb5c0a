// The way into each level from the map, played at the pace of a 60 Hz display while the board is built.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "figure.h"
#include "game/level_preloader.h"
#include "level_player.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRefresh = std::chrono::microseconds(16'667);
/// A frame of a 120 Hz display, which the game thread's work for any frame fits in.
constexpr double kFrameBudgetMs = 1000.0 / 120;
/// A little longer than a level is played before the build of its successor begins.
constexpr int kPlayedMs = 21'000;

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Every level, each chosen on the map as its stop's click chooses it, from the last of the story to the
/// first. The level before has been played long enough for the build of its successor to begin, and that
/// build is of no use to the level chosen next: its board is built from nothing, after the cancelled one.
const bench::Figures kFromTheMap(
    "levels reached from the map",
    [] {
        bench::LevelPlayer player;
        bench::TimedGame& game = player.game;
        test::AppDriver& driver = player.driver;
        std::vector<double> reachMs;
        double worstFrameMs = 0;
        std::vector<std::string> levels = player.GetLevelNames();
        std::ranges::reverse(levels);
        for (const std::string& level : levels) {
            game.GotoLevelMap();
            driver.Advance(500);
            game.frameSeconds.clear();
            game.timing = true;
            const Clock::time_point click = Clock::now();
            game.GotoLevel(level);
            // Each frame waits for the display's next refresh; the board is built meanwhile.
            for (Clock::time_point frame = click;
                 !(game.GetCurrentLevelName() == level && game.GetAwaitedLevel().empty()) &&
                 !game.quitting;) {
                std::this_thread::sleep_until(frame += kRefresh);
                driver.Advance(16);
            }
            reachMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - click).count());
            game.timing = false;
            if (!game.frameSeconds.empty())
                worstFrameMs = std::max(worstFrameMs, 1000 * *std::ranges::max_element(game.frameSeconds));
            driver.FastForward(kPlayedMs);
        }
        return std::vector<bench::Reading>{
            {"level from the map: click to its first playable frame, median ms", Median(reachMs),
             bench::AtMost(400)},
            {"level from the map: click to its first playable frame, slowest level, ms",
             *std::ranges::max_element(reachMs), bench::AtMost(400)},
            {"level from the map: worst frame on the way, game-thread ms", worstFrameMs,
             bench::AtMost(kFrameBudgetMs)},
        };
    },
    true);

}  // namespace
