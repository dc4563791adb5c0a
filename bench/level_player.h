// Plays the sample game's levels headless, as a curious player would, and times what each frame costs.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/tallis2_app.h"
#include "support/app_driver.h"

namespace bench {

/// The game, with a stopwatch on its loop and a list of the pictures that it decodes.
class TimedGame final : public Tallis2App {
public:
    using Clock = std::chrono::steady_clock;

    bool ProcessStep(bool* updated) override;
    bool Draw() override;
    std::unique_ptr<Lark::DDImage> LoadImage(const std::string& path, bool commit) override;

    /// Each frame drawn while `timing` holds: the processor time that the loop spent on it, its updates
    /// and its input included. Time in which other programs had the processor does not count, so that
    /// a busy machine disturbs the figures little.
    std::vector<double> frameSeconds;
    bool timing = false;
    /// Lists the paths of the pictures decoded from now on, on any thread, in their order: a level may be
    /// built behind a menu while the bench builds another.
    void StartListing();
    /// Stops the listing and hands back what it listed.
    std::vector<std::string> StopListing();

private:
    std::mutex listingMutex;
    std::vector<std::string> decodedPaths;  // Guarded by listingMutex, as listing is.
    bool listing = false;
    double stepStart = 0;
    double spent = 0;
    int depth = 0;
};

class LevelPlayer {
public:
    LevelPlayer();

    /// Opens the level, reads its dialogs, and clicks, drags and waits about it for some seconds. Tells the
    /// frames drawn once its board was made.
    std::vector<double> PlayAbout(const std::string& level, unsigned seed);

    [[nodiscard]] std::vector<std::string> GetLevelNames() const;

    test::AppDriver driver;
    TimedGame& game;
};

/// The value below which 99 in a hundred of them lie.
double Percentile99(std::vector<double> values);

}  // namespace bench
