// The whole sample game played as its play test plays it, with every frame drawn in software: what each
// frame costs the game's thread, by what it shows; and how soon a started program shows its main menu.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "figure.h"
#include "game/screens/main_menu.h"
#include "game/tallis2_app.h"
#include "level_player.h"
#include "support/app_driver.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

namespace {

using bench::Reading;

/// A frame of a 120 Hz display.
constexpr double kFrameBudgetMs = 1000.0 / 120;
/// What a frame shows, as the play test's frame log names it, and as the figures do.
constexpr std::pair<const char*, const char*> kKinds[] = {
    {"level-start", "level start"},
    {"play", "play"},
    {"close-up", "close-up"},
    {"in-level-dialog", "in-level dialog"},
    {"story", "story"},
    {"menus", "menus"},
    {"map", "map"},
    {"journal", "journal"},
    {"level-end", "level end"},
};

/// The frames of each kind, in milliseconds, leaving out those of each start of the program up to its
/// main menu's first frame.
std::map<std::string, std::vector<double>> PlayCampaign() {
    const test::TempFolder folder;
    const std::string log = folder.Path() + "/frames.txt";
    const std::string command = "TALLIS_FRAME_TIMES='" + log + "' '" + test::BinaryDir() +
                                "/tests/play_tests' --gtest_filter=Play.Campaign >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "the campaign was not played to its end\n");
        std::exit(1);
    }
    std::map<std::string, std::vector<double>> frames;
    std::ifstream lines(log);
    std::string kind;
    double seconds = 0;
    std::string level;
    bool starting = true;
    while (lines >> kind >> seconds >> level) {
        if (kind == "launch") starting = true;
        const bool isMainMenu = kind == "main-menu";
        if (std::exchange(starting, starting && !isMainMenu)) continue;
        frames[isMainMenu ? "menus" : kind].push_back(seconds * 1000);
    }
    return frames;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

const bench::Figures kCampaignFrames(
    "campaign frames",
    [] {
        const auto frames = PlayCampaign();
        std::vector<Reading> readings;
        double worst = 0;
        int over = 0;
        for (const auto& [kind, times] : frames) {
            worst = std::max(worst, std::ranges::max(times));
            over +=
                static_cast<int>(std::ranges::count_if(times, [](double ms) { return ms > kFrameBudgetMs; }));
        }
        readings.push_back(
            {"campaign: worst frame after the main menu's first, ms", worst, bench::AtMost(kFrameBudgetMs)});
        readings.push_back({"campaign: frames over 8.3 ms", static_cast<double>(over), bench::AtMost(0)});
        for (const auto& [key, name] : kKinds) {
            const auto found = frames.find(key);
            const std::vector<double> times = found == frames.end() ? std::vector<double>{} : found->second;
            const std::string prefix = std::string("campaign, ") + name + ": ";
            readings.push_back({prefix + "frames", static_cast<double>(times.size()), bench::AtLeast(1)});
            readings.push_back({prefix + "median frame, ms", Median(times), bench::AtMost(kFrameBudgetMs)});
            readings.push_back({prefix + "99th-percentile frame, ms", bench::Percentile99(times),
                                bench::AtMost(kFrameBudgetMs)});
            readings.push_back({prefix + "worst frame, ms", times.empty() ? 0 : std::ranges::max(times),
                                bench::AtMost(kFrameBudgetMs)});
        }
        return readings;
    },
    true);

/// The time since this process was started.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The start time is the 22nd field; the name in the 2nd has no spaces here.
    for (int skipped = 0; skipped < 21; ++skipped) stat >> field;
    unsigned long long startTicks = 0;
    stat >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A new player starts the game: the time from the process's start to the main menu's first frame.
const bench::Probe kStartUpProbe("start-up-probe", [] {
    double shownAt = -1;
    test::AppDriver driver(test::BinaryDir() + "/game");
    driver.hasAudio = false;
    Tallis2App& game = driver.Create<Tallis2App>();
    driver.ListenToFrames([&](double /*seconds*/) {
        if (shownAt < 0 && dynamic_cast<QvMainMenu*>(game.GetCurrentScreen()))
            shownAt = SecondsSinceProcessStart();
    });
    driver.Start();
    if (!driver.AdvanceUntil([&] { return shownAt >= 0; })) std::exit(1);
    return shownAt;
});

const bench::Figure kStartUp("start-up to the main menu's first frame, ms", bench::AtMost(250), [] {
    constexpr int kStarts = 5;
    std::vector<double> seconds;
    // The first start only fills the system's file cache.
    for (int start = 0; start <= kStarts; ++start) {
        const double measured = bench::MeasureAlone("start-up-probe");
        if (measured < 0) return 1e9;
        if (start > 0) seconds.push_back(measured);
    }
    return Median(seconds) * 1000;
});

}  // namespace
