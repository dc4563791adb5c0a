// The way into a level from the map, played at the pace of a 60 Hz display while the board is built.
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

/// Where the first level lies on the map's road.
constexpr Lark::Point kFirstStop{112, 186};
constexpr auto kRefresh = std::chrono::microseconds(16'667);
constexpr int kRuns = 5;

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

const bench::Figures kFromTheMap(
    "a level reached from the map",
    [] {
        bench::LevelPlayer player;
        bench::TimedGame& game = player.game;
        test::AppDriver& driver = player.driver;
        const std::string level = player.GetLevelNames().front();
        std::vector<double> reachMs;
        std::vector<double> worstFrameMs;
        for (int run = 0; run < kRuns; ++run) {
            game.GotoLevelMap();
            // Updates let go of the pictures of the level before, so that the next build decodes them anew.
            driver.Advance(500);
            game.frameSeconds.clear();
            game.timing = true;
            const Clock::time_point click = Clock::now();
            driver.Click(kFirstStop);
            // Each frame waits for the display's next refresh; the board is built meanwhile.
            for (Clock::time_point frame = click;
                 !(game.GetCurrentLevelName() == level && game.GetAwaitedLevel().empty()) &&
                 !game.quitting;) {
                std::this_thread::sleep_until(frame += kRefresh);
                driver.Advance(16);
            }
            reachMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - click).count());
            game.timing = false;
            worstFrameMs.push_back(1000 * *std::ranges::max_element(game.frameSeconds));
        }
        return std::vector<bench::Reading>{
            {"level from the map: click to its first playable frame, ms", Median(reachMs),
             bench::AtMost(400)},
            {"level from the map: worst frame on the way, game-thread ms", Median(worstFrameMs),
             bench::AtMost(16.7)},
        };
    },
    true);

}  // namespace
