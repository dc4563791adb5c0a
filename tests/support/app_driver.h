// Runs a real application without a display, on a clock that never waits, and plays its user.
//
//     test::AppDriver driver;
//     auto& app = driver.Launch<MyApp>();
//     driver.Click({400, 300});
//     driver.Advance(2000);
//     driver.SavePng("after.png");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "display/geometry.h"
#include "display/imagelib/image_lib.h"
#include "platform/audio/mixer.h"
#include "platform/clock.h"
#include "platform/headless_desktop.h"
#include "platform/keys.h"
#include "shell/app_base.h"
#include "support/temp_folder.h"

namespace test {

/// Thrown where the application would have ended the process.
struct ProcessExit {
    int status;
};

/// Input goes through the desktop's events and the application's queue. Every input operation returns
/// once the application has handled it and run an update. Places are in window coordinates.
class AppDriver {
public:
    using Button = platform::MouseButton;

    /// The application runs in `gameFolder`, or else in `home`.
    explicit AppDriver(const std::string& gameFolder = {});
    ~AppDriver();

    /// Makes the application, after ending a previous one, and leaves it for the test to set up.
    template <class App, class... Arguments>
    App& Create(Arguments&&... arguments) {
        Quit();
        auto made = std::make_unique<App>(std::forward<Arguments>(arguments)...);
        made->programFolder = gameFolder;
        return static_cast<App&>(*(app = std::move(made)));
    }
    /// Initialises the application and runs it until its loading is done.
    void Start();
    template <class App, class... Arguments>
    App& Launch(Arguments&&... arguments) {
        App& made = Create<App>(std::forward<Arguments>(arguments)...);
        Start();
        return made;
    }
    /// Shuts the application down in order and deletes it. The player's files stay for the next one.
    void Quit();
    /// Shuts the application down and starts another of the same kind in its very place, as a player starts
    /// the program again. Whoever holds the old one holds the new one. `meanwhile` runs while none runs.
    template <class App>
    App& Relaunch(App& running, const std::function<void()>& meanwhile = {}) {
        if (app.get() != &running || typeid(running) != typeid(App))
            throw std::logic_error("not the running one");
        Stop();
        running.~App();
        if (meanwhile) meanwhile();
        ::new (&running) App();
        running.programFolder = gameFolder;
        Start();
        return running;
    }

    /// Runs the loop for so long on the game's clock, drawing every frame.
    void Advance(int milliseconds);
    /// The same updates with a fifth of the frames, as on a slow machine.
    void FastForward(int milliseconds);
    /// Fast-forwards until the condition holds; false when the time runs out first.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, int timeoutMs = 60'000);
    /// Has the action run that much later, from inside the loop. This is how to answer a dialog whose
    /// opener waits for the result. Input given there is only queued.
    void After(int milliseconds, std::function<void()> action);

    void Send(const platform::Event& event);
    void MoveMouse(Lark::Point to);
    void Press(Lark::Point at, Button button = Button::Left);
    void Release(Lark::Point at, Button button = Button::Left);
    /// Moves there, presses and releases.
    void Click(Lark::Point at, Button button = Button::Left);
    void DoubleClick(Lark::Point at, Button button = Button::Left);
    void Drag(Lark::Point from, Lark::Point to, int steps = 8);
    void Wheel(int notches);
    void KeyDown(int key);
    void KeyUp(int key);
    /// Down and up, with the control character that Backspace, Tab, Return and Escape type.
    void PressKey(int key);
    /// The same with Shift, Ctrl or Alt held.
    void PressKey(platform::Key modifier, int key);
    void Type(std::string_view utf8Text);

    /// What the window shows once everything pending has been drawn.
    ImageLib::Image Frame();
    uint32_t PixelAt(Lark::Point at);
    void SavePng(const std::string& path);

    /// Holds the player's folder.
    TempFolder home;
    platform::ManualClock clock;
    platform::HeadlessDesktop desktop;
    /// Plays along with the clock.
    platform::Mixer mixer;
    bool hasAudio = true;
    /// The loudest sample that the mixer has played; set it to 0 to listen anew.
    int loudestSample = 0;
    /// What follows the program's name.
    std::string arguments;
    /// Fast-forwarding draws every frame too, as a fast machine does.
    bool drawEveryFrame = false;
    /// Has `listener` hear the end of every draw of this application and of those that the driver starts
    /// later, with the processor time that the loop's thread spent on that frame since the previous one
    /// ended: its updates and input included, what the test does between runs of the loop not.
    void ListenToFrames(std::function<void(double seconds)> listener);

private:
    /// Ends the loop of the application, which stays.
    void Stop();
    void RunUntil(const std::function<bool()>& done, int expectedMs);
    void Leap(int milliseconds);
    void OnIdle();
    void PlayAudio();
    void SendKey(platform::EventType type, int key);
    void OnFrameDrawn();

    std::string gameFolder;
    std::string formerWorkingFolder;
    std::unique_ptr<Lark::AppBase> app;
    std::multimap<uint32_t, std::function<void()>> actions;
    bool inLoop = false;
    uint32_t stuckAt = 0;
    uint32_t audioTick;
    bool ctrlHeld = false;
    bool altHeld = false;
    std::function<void(double seconds)> onFrameDrawn;
    double stepStart = 0;
    double spentSinceDraw = 0;
};

}  // namespace test
