#include "level_player.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "base/random.h"
#include "boards/base_board.h"
#include "game/level_factory.h"
#include "support/level_start.h"
#include "support/project_paths.h"

namespace bench {
namespace {

/// Where clicking means nothing, for reading on through dialogs.
constexpr Lark::Point kCorner{2, 2};
constexpr int kEvents = 60;

/// The processor time of the calling thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TimedGame& Launch(test::AppDriver& driver) {
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    return driver.Launch<TimedGame>();
}

}  // namespace

bool TimedGame::ProcessStep(bool* updated) {
    // A dialog that waits for its answer runs the loop inside the loop: only the outer one is timed.
    if (depth++ == 0) stepStart = ThreadSeconds();
    const bool going = Tallis2App::ProcessStep(updated);
    if (--depth == 0) spent += ThreadSeconds() - stepStart;
    return going;
}

bool TimedGame::Draw() {
    const bool presented = Tallis2App::Draw();
    const double now = ThreadSeconds();
    if (timing) frameSeconds.push_back(spent + (now - stepStart));
    spent = 0;
    stepStart = now;
    return presented;
}

std::unique_ptr<Lark::DDImage> TimedGame::LoadImage(const std::string& path, bool commit) {
    {
        const std::scoped_lock lock(listingMutex);
        if (listing) decodedPaths.push_back(path);
    }
    return Tallis2App::LoadImage(path, commit);
}

void TimedGame::StartListing() {
    const std::scoped_lock lock(listingMutex);
    decodedPaths.clear();
    listing = true;
}

std::vector<std::string> TimedGame::StopListing() {
    const std::scoped_lock lock(listingMutex);
    listing = false;
    return std::exchange(decodedPaths, {});
}

LevelPlayer::LevelPlayer() : driver(test::BinaryDir() + "/game"), game(Launch(driver)) {}

std::vector<std::string> LevelPlayer::GetLevelNames() const {
    std::vector<std::string> names;
    for (const LevelRecord& level : game.GetLevelFactory().GetLevels()) names.push_back(level.name);
    return names;
}

std::vector<double> LevelPlayer::PlayAbout(const std::string& level, unsigned seed) {
    Lark::SeedRandom(seed);
    Lark::SeedGameRand(seed);
    if (!test::EnterLevel(driver, game, level)) return {};
    driver.Advance(100);
    std::mt19937 random(seed);
    const auto anywhere = [&] {
        return Lark::Point{static_cast<int>(random() % 1024), static_cast<int>(random() % 768)};
    };

    game.frameSeconds.clear();
    game.timing = true;
    for (int event = 0; event < kEvents && game.GetCurrentLevelName() == level && !game.quitting; ++event) {
        if (const BaseBoard* board = game.GetCurrentBoard(); board && board->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
            driver.Advance(200);
            continue;
        }
        const Lark::Point at = anywhere();
        switch (random() % 8) {
            case 0: driver.Drag(at, anywhere(), 4); break;
            case 1: driver.Click(at, test::AppDriver::Button::Right); break;
            case 2: driver.Advance(400); break;
            case 3: driver.MoveMouse(at); break;
            default: driver.Click(at);
        }
    }
    game.timing = false;
    return game.frameSeconds;
}

double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

}  // namespace bench
