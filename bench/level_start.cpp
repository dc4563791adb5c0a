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
/// A little longer than a level is played before the build of its successor begins.
constexpr int kPlayedMs = 21'000;

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Every level in the order of the story, each chosen on the map as its stop's click chooses it. The level
/// before has been played long enough for the build of its successor to begin, so that the way to the next
/// one may first wait for that build, which is cancelled.
const bench::Figures kFromTheMap(
    "levels reached from the map",
    [] {
        bench::LevelPlayer player;
        bench::TimedGame& game = player.game;
        test::AppDriver& driver = player.driver;
        std::vector<double> reachMs;
        double worstFrameMs = 0;
        for (const std::string& level : player.GetLevelNames()) {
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
            {"level from the map: worst frame on the way, game-thread ms", worstFrameMs, bench::AtMost(16.7)},
        };
    },
    true);

}  // namespace
