#include "support/app_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "base/text.h"
#include "platform/files.h"
#include "shell/crash/crash_reporter.h"
#include "shell/environment.h"
#include "ui/widgets/widget_manager.h"

namespace test {

using Lark::Point;
using platform::EventType;
using platform::Ticks;

namespace {

/// Less than the loop catches up between two draws.
constexpr int kLeapMs = 80;
/// Of game time beyond what a run should take.
constexpr int kPatienceMs = 120'000;

/// A test that crashes must fail, and not wait for someone to close a report.
class NoCrashReports final : public testing::Environment {
    void SetUp() override { Lark::CrashReporter::Uninstall(); }
};
[[maybe_unused]] const auto* const kNoCrashReports = testing::AddGlobalTestEnvironment(new NoCrashReports);

class DrivenEnvironment final : public Lark::Environment {
public:
    explicit DrivenEnvironment(AppDriver& owner) : driver(owner) {}

    platform::Desktop& GetDesktop() override { return driver.desktop; }
    platform::Mixer* OpenAudio() override { return driver.hasAudio ? &driver.mixer : nullptr; }
    std::string GetCommandLine() override { return "game " + driver.arguments; }
    [[noreturn]] void Exit(int status) override { throw ProcessExit{status}; }

private:
    AppDriver& driver;
};

platform::Event MouseEvent(EventType type, Point at, AppDriver::Button button = AppDriver::Button::Left) {
    return {.type = type, .x = at.x, .y = at.y, .button = button};
}

char32_t ControlCharacterOf(int key, bool ctrlHeld) {
    if (ctrlHeld && key >= 'A' && key <= 'Z') return key - 'A' + 1;
    const bool types = key == platform::kKeyBackspace || key == platform::kKeyTab ||
                       key == platform::kKeyReturn || key == platform::kKeyEscape;
    return types ? key : 0;
}

/// The key that bears the character, where every keyboard has one.
int KeyOf(char16_t character) {
    if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
    const bool ownCode =
        character == ' ' || (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z');
    return ownCode ? character : 0;
}

/// The processor time of the calling thread, which another program's share of the machine leaves alone.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

AppDriver::AppDriver(const std::string& folder)
    : gameFolder(folder.empty() ? home.Path() : folder),
      formerWorkingFolder(platform::WorkingFolder()),
      audioTick(Ticks()) {
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    EXPECT_TRUE(platform::SetWorkingFolder(gameFolder)) << gameFolder;
    desktop.onIdle = [this] { OnIdle(); };
    Lark::Environment::Replace(std::make_shared<DrivenEnvironment>(*this));
}

AppDriver::~AppDriver() {
    Quit();
    Lark::Environment::Replace(nullptr);
    platform::SetWorkingFolder(formerWorkingFolder);
}

void AppDriver::Start() {
    if (onFrameDrawn) app->afterDraw = [this] { OnFrameDrawn(); };
    app->Init();
    app->StartRunning();
    // Waiting here makes loading end on the first update of every run, however busy the machine is.
    app->JoinLoadingThread();
    RunUntil([this] { return app->updateCount > 0; }, 0);
}

void AppDriver::Quit() {
    if (!app) return;
    Stop();
    app.reset();
}

void AppDriver::Stop() {
    if (app->running) {
        app->Shutdown();
        app->StopRunning();
    }
    actions.clear();
    inLoop = false;
    while (desktop.PollEvent()) {
    }
}

void AppDriver::RunUntil(const std::function<bool()>& done, int expectedMs) {
    if (inLoop) return;
    inLoop = true;
    stuckAt = Ticks() + expectedMs + kPatienceMs;
    for (bool going = true; going && !done();) {
        stepStart = ThreadSeconds();
        going = app->ProcessStep();
        spentSinceDraw += ThreadSeconds() - stepStart;
    }
    inLoop = false;
}

void AppDriver::ListenToFrames(std::function<void(double seconds)> listener) {
    onFrameDrawn = std::move(listener);
    if (!app) return;
    app->afterDraw = nullptr;
    if (onFrameDrawn) app->afterDraw = [this] { OnFrameDrawn(); };
}

void AppDriver::OnFrameDrawn() {
    const double now = ThreadSeconds();
    onFrameDrawn(spentSinceDraw + (now - stepStart));
    spentSinceDraw = 0;
    stepStart = now;
}

void AppDriver::OnIdle() {
    if (!inLoop) return;
    PlayAudio();
    while (!actions.empty() && actions.begin()->first <= Ticks()) actions.extract(actions.begin()).mapped()();
    if (Ticks() > stuckAt) {
        ADD_FAILURE() << "The application does not return from its loop. Is a dialog waiting for an answer?";
        app->Shutdown();
    }
}

void AppDriver::PlayAudio() {
    const uint32_t elapsedMs = Ticks() - std::exchange(audioTick, Ticks());
    if (elapsedMs == 0 || !hasAudio) return;
    for (const auto [left, right] : mixer.RenderSeconds(elapsedMs / 1000.0)) {
        loudestSample = std::max({loudestSample, std::abs(left), std::abs(right)});
    }
}

void AppDriver::Advance(int milliseconds) {
    const uint32_t end = Ticks() + milliseconds;
    RunUntil([end] { return Ticks() >= end; }, milliseconds);
}

/// The loop has caught up with the leap when it first lets time pass by itself.
void AppDriver::Leap(int milliseconds) {
    if (drawEveryFrame) return Advance(milliseconds);
    clock.Advance(milliseconds);
    Advance(1);
}

void AppDriver::FastForward(int milliseconds) {
    const uint32_t end = Ticks() + milliseconds;
    while (!app->quitting && Ticks() + 2 * kLeapMs < end) Leap(kLeapMs);
    Advance(static_cast<int>(end - Ticks()));
}

bool AppDriver::AdvanceUntil(const std::function<bool()>& condition, int timeoutMs) {
    const uint32_t end = Ticks() + timeoutMs;
    while (!condition()) {
        if (app->quitting || Ticks() >= end) return false;
        Leap(kLeapMs);
    }
    return true;
}

void AppDriver::After(int milliseconds, std::function<void()> action) {
    actions.emplace(Ticks() + milliseconds, std::move(action));
}

void AppDriver::Send(const platform::Event& event) {
    // Two frames: the pass under way may be past its events, and the next one takes them and updates.
    constexpr int kHandlingMs = 35;
    desktop.Post(event);
    Advance(kHandlingMs);
}

void AppDriver::MoveMouse(Point to) {
    Send(MouseEvent(EventType::MouseMove, to));
}

void AppDriver::Press(Point at, Button button) {
    Send(MouseEvent(EventType::MouseDown, at, button));
}

void AppDriver::Release(Point at, Button button) {
    Send(MouseEvent(EventType::MouseUp, at, button));
}

void AppDriver::Click(Point at, Button button) {
    MoveMouse(at);
    Press(at, button);
    Release(at, button);
}

void AppDriver::DoubleClick(Point at, Button button) {
    Click(at, button);
    platform::Event secondPress = MouseEvent(EventType::MouseDown, at, button);
    secondPress.doubleClick = true;
    Send(secondPress);
    Release(at, button);
}

void AppDriver::Drag(Point from, Point to, int steps) {
    MoveMouse(from);
    Press(from);
    for (int step = 1; step <= steps; ++step) MoveMouse(from + (to - from) * step / steps);
    Release(to);
}

void AppDriver::Wheel(int notches) {
    Send({.type = EventType::MouseWheel, .wheelDelta = notches * platform::kWheelNotch});
}

void AppDriver::SendKey(EventType type, int key) {
    const bool down = type == EventType::KeyDown;
    if (key == platform::kKeyControl) ctrlHeld = down;
    if (key == platform::kKeyAlt) altHeld = down;
    Send({.type = type, .key = key, .system = altHeld && !ctrlHeld});
}

void AppDriver::KeyDown(int key) {
    SendKey(EventType::KeyDown, key);
}

void AppDriver::KeyUp(int key) {
    SendKey(EventType::KeyUp, key);
}

void AppDriver::PressKey(int key) {
    KeyDown(key);
    if (const char32_t character = ControlCharacterOf(key, ctrlHeld); character != 0 && !altHeld) {
        Send({.type = EventType::Character, .character = character});
    }
    KeyUp(key);
}

void AppDriver::PressKey(platform::Key modifier, int key) {
    KeyDown(modifier);
    PressKey(key);
    KeyUp(modifier);
}

void AppDriver::Type(std::string_view utf8Text) {
    for (const char16_t character : Lark::Utf8ToWide(utf8Text)) {
        const int key = KeyOf(character);
        if (key != 0) KeyDown(key);
        Send({.type = EventType::Character, .character = character});
        if (key != 0) KeyUp(key);
    }
}

ImageLib::Image AppDriver::Frame() {
    app->Draw();
    const platform::HeadlessWindow& window = *desktop.window;
    return {window.request.width, window.request.height, window.ShownPixels()};
}

uint32_t AppDriver::PixelAt(Point at) {
    const ImageLib::Image frame = Frame();
    return frame.pixels.at(static_cast<size_t>(at.y) * frame.width + at.x);
}

void AppDriver::SavePng(const std::string& path) {
    EXPECT_TRUE(ImageLib::WritePNGImage(path, Frame())) << path;
}

}  // namespace test
