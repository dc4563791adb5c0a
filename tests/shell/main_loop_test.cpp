#include <thread>

#include "shell/probe_app.h"

namespace {

using MainLoop = test::ProbeAppTest;
using testing::Each;
using testing::FloatNear;

struct Pacing {
    const char* name;
    bool vsyncUpdates;
    bool windowed;
    int refreshRate;
    int framesPerSecond;
    double speed = 1;
};

TEST(MainLoopPacing, RunsAHundredUpdatesASecondHoweverFramesArePaced) {
    const Pacing cases[] = {
        {"plain", false, true, 60, 100},
        {"60 Hz window", true, true, 60, 60},
        {"60 Hz full screen", true, false, 60, 60},
        {"75 Hz full screen", true, false, 75, 75},
        {"100 Hz window", true, true, 100, 100},
        {"unknown rate", true, false, 0, 60},
        {"slow motion", false, true, 60, 25, 0.25},
        {"a crawl", false, true, 60, 10, 0.1},
    };
    for (const Pacing& pacing : cases) {
        SCOPED_TRACE(pacing.name);
        test::AppDriver driver;
        driver.desktop.screen.refreshRate = pacing.refreshRate;
        auto& app = driver.Create<test::ProbeApp>();
        app.vsyncUpdates = pacing.vsyncUpdates;
        app.windowed = pacing.windowed;
        app.timer.updateSpeed = pacing.speed;
        app.probe.animated = true;
        driver.Start();
        driver.Advance(5000);

        EXPECT_NEAR(app.probe.updateCount, 500 * pacing.speed, 5);
        EXPECT_NEAR(app.probe.draws, 5 * pacing.framesPerSecond, 5);
        EXPECT_NEAR(app.probe.fractions.size(), pacing.vsyncUpdates ? app.probe.draws : 0, 1);
        EXPECT_THAT(app.probe.fractions, Each(FloatNear(100.0f / pacing.framesPerSecond, 1e-4f)));
    }
}

TEST_F(MainLoop, CatchesUpOnlyAFifthOfASecondAndDrawsMeanwhile) {
    probe.animated = true;
    driver.Start();
    driver.Advance(100);
    const int before = app.updateCount;
    driver.clock.Advance(5000);
    driver.Advance(1);
    EXPECT_NEAR(app.updateCount - before, 20, 1);
    EXPECT_THAT(probe.mostUpdatesPerDraw, testing::AllOf(testing::Gt(5), testing::Le(10)));
}

TEST_F(MainLoop, GivesUpOnAScreenThatDoesNotHoldFramesBack) {
    app.vsyncUpdates = true;
    app.windowed = false;
    probe.animated = true;
    driver.Start();
    desktop.screen.refreshRate = 200;
    driver.Advance(2000);
    EXPECT_TRUE(app.timer.vsyncBroken);

    const int before = app.updateCount;
    driver.Advance(1000);
    EXPECT_NEAR(app.updateCount - before, 100, 3);
}

TEST_F(MainLoop, PresentsAnUnchangedPictureOnceASecond) {
    driver.Start();
    driver.Advance(100);
    const int before = desktop.window->presentCount;
    driver.Advance(3050);
    EXPECT_EQ(desktop.window->presentCount - before, 3);
    EXPECT_EQ(probe.draws, 1);
}

TEST_F(MainLoop, GoesOnHandlingEventsWhileTimeStandsStill) {
    driver.Start();
    driver.Advance(50);
    app.timer.updateSpeed = 0;
    const int before = app.updateCount;
    driver.PressKey('A');
    EXPECT_THAT(probe.TakeHeard(), testing::ElementsAre("key 65"));
    EXPECT_EQ(app.updateCount, before);

    app.singleStepMode = Lark::AppBase::SingleStep::Requested;
    driver.Advance(500);
    EXPECT_EQ(app.updateCount, before + 1);
    driver.Send({.type = platform::EventType::Close});
    EXPECT_TRUE(app.quitting);
}

TEST_F(MainLoop, RestsWhileTheScreenSaverIsDue) {
    desktop.screenSaver = {.enabled = true, .timeoutSeconds = 12};
    driver.Start();
    driver.Advance(20'000);
    EXPECT_NEAR(app.updateCount, 1050, 60);

    const int before = app.updateCount;
    driver.MoveMouse({5, 5});
    driver.Advance(2000);
    EXPECT_GT(app.updateCount, before + 90);
    EXPECT_EQ(probe.draws, 2);
}

TEST_F(MainLoop, RestoresADisplayThatWasLost) {
    probe.animated = true;
    driver.Start();
    desktop.presentFails = true;
    driver.Advance(100);
    desktop.presentFails = false;
    probe.fill = {255, 0, 0};
    driver.Advance(100);
    EXPECT_THAT(driver.PixelAt({7, 7}), test::LooksLike(0xFFFF0000));
}

TEST_F(MainLoop, DoesOnTheMainThreadWhatAnotherThreadAsksFor) {
    app.loadingWork = [&] { app.ShowFatalError("No font"); };
    driver.Start();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].caption, "FATAL ERROR");

    std::thread([&] { app.Shutdown(); }).join();
    EXPECT_FALSE(app.quitting);
    driver.Advance(50);
    EXPECT_TRUE(app.quitting);
    app.ShowFatalError("Too late");
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(MainLoop, FastForwardKeepsTheUpdatesAndDropsFrames) {
    app.vsyncUpdates = true;
    probe.animated = true;
    driver.Start();
    driver.FastForward(60'000);
    EXPECT_NEAR(app.updateCount, 6000, 5);
    EXPECT_LT(probe.draws, 3600 / 3);
}

}  // namespace
