// A player who does anything at any moment: presses every button, drags, types, switches away from the
// window or closes it, opens the menu, restarts and leaves in the middle of whatever moves.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "game/tallis2_app.h"
#include "support/app_driver.h"
#include "ui/widgets/widget_container.h"

namespace stress {

class RandomPlayer {
public:
    /// Plays on the sample game, headless, from the given data folder.
    explicit RandomPlayer(const std::string& gameFolder);

    /// Starts the game again if the player has quit it.
    Tallis2App& App();
    /// Ends the game and starts it anew.
    void Relaunch();
    test::AppDriver& Driver() { return driver; }

    /// Opens the level and gives it `events` input events, coming back to it whenever they lead away. The
    /// same seed gives the same events.
    void Play(const std::string& level, int64_t events, uint32_t seed);
    /// Lets go of every button and key, gives the window the focus back and lets the game settle.
    void Calm();
    /// Leaves the level as a player would: by the menu, or through the dialogs in front of it. False
    /// when the level cannot be left that way.
    bool LeaveByMenu();

    /// Called now and then while a level is played, to tell that the player is not stuck.
    std::function<void()> heartbeat;
    /// The game was quit and started again this often.
    int relaunches = 0;
    /// Input events given so far.
    int64_t posted = 0;

private:
    /// Prints what stands in the way, and saves the frame where TALLIS_FRAMES says.
    void Describe();
    void Post(const platform::Event& event);
    void Step();
    void Act();
    void PressMenuButton();
    void PressSomeButton(const Lark::WidgetContainer& container);
    void SwitchWindow();
    Lark::Point Anywhere();

    test::AppDriver driver;
    Tallis2App* app = nullptr;
    std::mt19937 random;
    std::string level;
};

}  // namespace stress
