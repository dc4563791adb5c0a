// Waits for a level that the game has been asked to start. Its board is built on another thread in real
// time, which the driver's clock does not wait for: so the wait is in real time with the game standing
// still, and the game runs as many updates meanwhile on a slow machine as on a fast one; only where the
// frames are timed does the game run on meanwhile.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "game/base_app.h"
#include "game/level_preloader.h"
#include "support/app_driver.h"

namespace test {

/// Returns when no board is being built for a level to start. Where every frame is drawn, as when their
/// times are logged, the screen in front of the build is played at a display's pace meanwhile, as a player
/// sees it.
inline void AwaitBuild(AppDriver& driver, const BaseApp& app) {
    constexpr auto kRefresh = std::chrono::microseconds(16'667);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    const LevelPreloader& preloader = app.GetPreloader();
    for (auto frame = std::chrono::steady_clock::now(); !app.GetAwaitedLevel().empty() &&
                                                        !preloader.IsDone() &&
                                                        std::chrono::steady_clock::now() < deadline;) {
        if (driver.drawEveryFrame) {
            std::this_thread::sleep_until(frame += kRefresh);
            driver.Advance(16);
            continue;
        }
        // The build begins in an update, perhaps once a cancelled one has ended.
        if (!preloader.HasBegun()) driver.Advance(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Goes to the level as a click would, and returns once the way there has ended: normally on its board,
/// or on the map when the board could not be built. False when it never ends.
[[nodiscard]] inline bool EnterLevel(AppDriver& driver, BaseApp& app, const std::string& name) {
    const Lark::Widget* leaving = app.GetCurrentScreen();
    app.GotoLevel(name);
    // The way sets out at the end of an update, and the build begins in a later one.
    for (int ms = 0; ms < 5000 && app.GetAwaitedLevel().empty() && app.GetCurrentScreen() == leaving;
         ms += 10)
        driver.Advance(10);
    AwaitBuild(driver, app);
    return driver.AdvanceUntil([&] { return app.GetAwaitedLevel().empty(); }, 10'000);
}

}  // namespace test
