// The sample game in software drawing: the cost of its frames, of loading its levels, and its memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "boards/base_board.h"
#include "display/imagelib/image_lib.h"
#include "figure.h"
#include "game/level_factory.h"
#include "level_player.h"

namespace {

using bench::LevelPlayer;
using bench::Reading;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux counts it in kilobytes.
}

/// Every level in the order of the story, in one process, as a player who tries everything meets them.
const bench::Figures kCampaign(
    "sample levels played in order",
    [] {
        const double over = bench::FullScreenOverSeconds();
        LevelPlayer player;
        std::vector<Reading> readings;
        unsigned seed = 0;
        for (const std::string& level : player.GetLevelNames()) {
            const double frame = bench::Percentile99(player.PlayAbout(level, ++seed));
            readings.push_back(
                {level + ": 99th-percentile frame / full-screen OVER", frame / over, bench::AtMost(12)});
        }
        readings.push_back(
            {"campaign: peak resident memory, MB", PeakResidentMegabytes(), bench::AtMost(160)});
        return readings;
    },
    true);

/// The best of a few builds, and the pictures that the last one decoded.
struct Build {
    double seconds = 1e9;
    std::vector<std::string> pictures;
};

Build BuildBoard(LevelPlayer& player, const std::string& level) {
    constexpr int kBuilds = 3;
    bench::TimedGame& game = player.game;
    Build build;
    // The first build only fills the system's file cache, as the decoding alone finds it.
    for (int run = 0; run <= kBuilds; ++run) {
        game.StartListing();
        const auto start = bench::TimedGame::Clock::now();
        std::unique_ptr<BaseBoard> board = game.GetLevelFactory().CreateBoardByName(level);
        const double seconds = std::chrono::duration<double>(bench::TimedGame::Clock::now() - start).count();
        std::vector<std::string> pictures = game.StopListing();
        board.reset();
        // Updates let go of the pictures that nothing holds any more, so that the next build decodes them
        // anew.
        player.driver.Advance(100);
        if (run > 0) build.seconds = std::min(build.seconds, seconds);
        build.pictures = std::move(pictures);
    }
    return build;
}

const bench::Figures kLoading(
    "loading the sample levels",
    [] {
        LevelPlayer player;
        std::vector<Reading> readings;
        for (const std::string& level : player.GetLevelNames()) {
            const Build build = BuildBoard(player, level);
            const double decoding = bench::Seconds([&] {
                for (const std::string& path : build.pictures)
                    benchmark::DoNotOptimize(ImageLib::GetImage(path));
            });
            readings.push_back({Lark::FormatString("%s: loading / decoding its %zu pictures", level.c_str(),
                                                   build.pictures.size()),
                                build.seconds / decoding, bench::AtMost(2)});
        }
        return readings;
    },
    true);

}  // namespace
