#include "shell/probe_app.h"

namespace test {
namespace {

using namespace Lark;
using namespace platform;
using testing::ContainsRegex;
using testing::ElementsAre;

class DebugKeys : public ProbeAppTest {
protected:
    void SetUp() override {
        app.debugKeysEnabled = true;
        driver.Start();
        driver.Advance(100);
    }
};

TEST_F(DebugKeys, OverlaysComeAndGo) {
    const ImageLib::Image plain = driver.Frame();
    driver.PressKey(kKeyF3);
    const ImageLib::Image frameRate = driver.Frame();
    EXPECT_THAT(driver.PixelAt({319, 239}), LooksLike(0xFF000000));

    driver.PressKey(kKeyShift, kKeyF3);
    const ImageLib::Image atOrigin = driver.Frame();
    EXPECT_NE(atOrigin.pixels, frameRate.pixels);
    driver.MoveMouse({123, 45});
    EXPECT_NE(driver.Frame().pixels, atOrigin.pixels);

    driver.PressKey(kKeyF3);
    EXPECT_EQ(driver.Frame().pixels, plain.pixels);
}

TEST_F(DebugKeys, SlowMotionAndSingleSteps) {
    driver.PressKey(kKeyControl, kKeyF10);
    EXPECT_EQ(app.timer.updateSpeed, 0.25);
    driver.PressKey(kKeyControl, kKeyF10);
    driver.PressKey(kKeyF10);
    const int frozenAt = app.updateCount;
    driver.Advance(500);
    driver.PressKey(kKeyF10);
    EXPECT_EQ(app.updateCount, frozenAt + 1);
    driver.PressKey(kKeyShift, kKeyF10);
    driver.Advance(500);
    EXPECT_NEAR(app.updateCount, frozenAt + 60, 5);
}

TEST_F(DebugKeys, BoxesTellOfTheProfilerAndTheVideoCard) {
    for (const int key : {kKeyF2, kKeyF2, kKeyF8}) driver.PressKey(key);
    EXPECT_THAT(probe.heard, ElementsAre("key 113", "key 113"));
    driver.PressKey(kKeyShift, kKeyF8);

    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[0].caption, "Perf Results");
    EXPECT_THAT(
        desktop.messages[1].text,
        ContainsRegex("^3D-Mode is Off \\(3D is Unsupported on this system\\)\r\n\r\nNum Images: [1-9].*"
                      "Video Memory: 0/0 KB\r\nTexture Memory: 0 KB\r\nA8R8G8B8: 0 - 0 KB\r\n"));
    EXPECT_EQ(desktop.messages[2].text, "3D-Mode: OFF");
}

TEST_F(DebugKeys, AScreenshotTakesTheNextNumber) {
    for (const char* name : {"image1.png", "image7.png", "notes.png"}) {
        driver.home.Write(std::string("Maker/Probe/_screenshots/") + name, "");
    }
    driver.PressKey(kKeyF11);
    const auto shot = ImageLib::ReadPNGImage(driver.home / "Maker/Probe/_screenshots/image8.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixels, driver.Frame().pixels);
}

TEST_F(DebugKeys, TheDumpListsImagesLargestFirst) {
    MemoryImage small;  // It comes after the screen and the cursor's scratch area.
    small.Create(10, 10);
    small.GetBits()[0] = 0x80123456;
    small.GetAlphaRunLengths();
    small.filePath = "a<b";
    const std::string folder = "Maker/Probe/_dump/";
    driver.home.Write(folder + "stale.png", "x");
    driver.PressKey(kKeyShift, kKeyF11);

    const std::string page = driver.home.Read(folder + "imagelist.html");
    EXPECT_THAT(page,
                ContainsRegex("320 x 240<BR>307,200 bytes.*img0002.png.*10 x 10<BR>500 bytes</TD>\n"
                              "<TD>mBits<BR>400</TD>.*RLAlpha<BR>100.*a&lt;b.*Totals</TD>\n<TD>[0-9,]+<"));
    EXPECT_EQ(driver.home.Read(folder + "stale.png"), "");
    EXPECT_EQ(ImageLib::ReadPNGImage(driver.home / (folder + "img0002.png"))->pixels.at(0), 0x80123456);
    const auto thumbnail = ImageLib::ReadJPEGImage(driver.home / (folder + "thumb0000.jpg"));
    EXPECT_EQ(thumbnail->pixels.size(), 64u * 64u);
    EXPECT_GT(thumbnail->pixels.back() & 0xFF, 240u);
}

class ScreenSaver : public ProbeAppTest {
protected:
    void SetUp() override {
        driver.arguments = "-screensaver";
        desktop.otherInstanceRunning = true;
        driver.Start();
    }

    void Nudge(int times) {
        while (times-- > 0) driver.MoveMouse({++x, 5});
    }

    int x = 0;
};

TEST_F(ScreenSaver, EndsAtTheFourthMove) {
    Nudge(3);
    driver.MoveMouse({x, 5});
    EXPECT_FALSE(app.quitting);
    Nudge(1);
    EXPECT_TRUE(app.quitting);
}

TEST_F(ScreenSaver, JustAfterTheMonitorGoesOffOnlyKeysAndButtonsEndIt) {
    driver.Send({.type = EventType::MonitorPowerOff});
    Nudge(5);
    driver.Send({.type = EventType::Close});
    EXPECT_FALSE(app.quitting);
    driver.KeyDown('A');
    EXPECT_TRUE(app.quitting);
}

TEST_F(ScreenSaver, NothingGetsPastARefusedPassword) {
    int asked = 0;
    app.screenSaverPasswordVerifier = [&] { return ++asked == 4; };
    driver.Send({.type = EventType::Close});
    driver.Send({.type = EventType::KeyDown, .key = kKeyF4, .system = true});
    Nudge(7);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(app.quitting);
    Nudge(1);
    EXPECT_TRUE(app.quitting);
}

TEST_F(ScreenSaver, MessagesGoToAFreshLog) {
    driver.home.Write("ScrError.txt", "old\n");
    EXPECT_EQ(app.MessageBox("Sure?", "", MessageStyle::YesNoQuestion), MessageAnswer::Ok);
    app.ShowFatalError("Broken");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_THAT(driver.home.Read("ScrError.txt"), ContainsRegex("^Sure\\? ..:..:.. [0-9]+\nBroken "));
}

}  // namespace
}  // namespace test
