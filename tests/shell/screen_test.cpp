#include <thread>

#include "base/diag/warning.h"
#include "platform/files.h"
#include "shell/probe_app.h"
#include "support/temp_folder.h"
#include "ui/widgets/dialog.h"

namespace {

using Lark::CursorKind;
using platform::Cursor;
using platform::Position;
using testing::AllOf;
using testing::HasSubstr;
using Screen = test::ProbeAppTest;

constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

TEST(WindowPlacement, CentresOrKeepsInsideTheWorkArea) {
    const auto place = [](Position preferred) {
        return Lark::PlaceWindow(640, 480, preferred, {2, 18, 2, 2}, {100, 50, 1644, 1500});
    };
    EXPECT_EQ(place({-1, -1}), (Position{600, 432}));
    EXPECT_EQ(place({300, 200}), (Position{300, 200}));
    EXPECT_EQ(place({-500, 0}), (Position{104, 54}));
    EXPECT_EQ(place({5000, 5000}), (Position{1096, 1046}));
}

TEST_F(Screen, ThePictureSurvivesChangesOfModeAndDepth) {
    driver.Start();
    for (const int depth : {16, 15, 32}) {
        desktop.screen.colorDepth = depth;
        app.SetWindowed(!app.windowed);
        driver.Advance(50);
        EXPECT_EQ(desktop.window->request.fullScreen, !app.windowed);
        EXPECT_TRUE(desktop.window->visible);
        EXPECT_THAT(driver.PixelAt({319, 239}), test::LooksLike(kBlue)) << depth;
        EXPECT_FALSE(app.IsMuted());
    }
}

TEST_F(Screen, EveryWindowOfTheGameShowsItsIcon) {
    const ImageLib::Image picture{2, 1, {kBlue, 0x80FFFFFF}};
    ASSERT_TRUE(ImageLib::WritePNGImage(driver.home / "icon.png", picture));
    app.iconPath = "icon";
    driver.Start();
    app.SetWindowed(false);
    const platform::Icon& icon = desktop.window->request.windowClass.icon;
    ASSERT_EQ(icon.width * icon.height, 2);
    EXPECT_THAT(std::vector(icon.pixels, icon.pixels + 2), testing::ElementsAre(kBlue, 0x80FFFFFF));
}

TEST_F(Screen, AMissingIconIsNamedAndTheDesktopsOwnShown) {
    app.iconPath = "icon";
    const Lark::WarningCapture warnings;
    driver.Start();
    EXPECT_EQ(desktop.window->request.windowClass.icon.pixels, nullptr);
    EXPECT_TRUE(warnings.Mentions("icon: "));
}

TEST_F(Screen, ASmallDesktopGetsTheFullScreenAndAnExplanation) {
    desktop.screen.height = 240;
    driver.Start();
    EXPECT_TRUE(desktop.window->request.fullScreen);

    std::string header;
    driver.After(1000, [&] {
        header = app.GetDialog(4321)->header;
        app.CloseDialog(4321);
    });
    driver.PressKey(platform::kKeyAlt, platform::kKeyReturn);
    EXPECT_EQ(header, "No Windowed Mode");
    EXPECT_FALSE(app.windowed);
}

TEST_F(Screen, ARefusedFullScreenFallsBackToAWindowAtStart) {
    desktop.fullScreenResult = platform::FullScreenResult::ModeRefused;
    app.windowed = false;
    driver.Start();
    EXPECT_TRUE(app.windowed && app.fullscreenUnavailable);
    EXPECT_THAT(driver.PixelAt({0, 0}), test::LooksLike(kBlue));
}

TEST_F(Screen, AnUnusableDepthFallsBackToTheFullScreen) {
    desktop.screen.colorDepth = 24;
    driver.Start();
    EXPECT_TRUE(!app.windowed && app.windowedUnavailable);
    EXPECT_THAT(driver.PixelAt({0, 0}), test::LooksLike(kBlue));
}

TEST_F(Screen, WithNeitherModeTheProgramEnds) {
    desktop.screen.width = 320;
    desktop.fullScreenResult = platform::FullScreenResult::ExclusiveRefused;
    EXPECT_EQ(ExitStatusOfStart(), 1);
    EXPECT_THAT(desktop.messages.at(0).text,
                HasSubstr("Failed to initialize DirectDraw: RESULT_EXCLUSIVE_FAIL"));
}

TEST_F(Screen, WithoutADisplayTheProgramEnds) {
    desktop.available = false;
    EXPECT_EQ(ExitStatusOfStart(), 1);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(Screen, ASecondCopyWakesTheFirstAndOpensNoWindow) {
    desktop.otherInstanceRunning = true;
    EXPECT_EQ(ExitStatusOfStart(), 0);
    EXPECT_TRUE(desktop.otherInstanceNotified);
    EXPECT_EQ(desktop.window, nullptr);
    EXPECT_EQ(desktop.instanceFolder, driver.home / "Maker/Probe/") << "one copy for each player's folder";
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Screen, ASecondCopySaysSoWhenTheFirstShowsNoWindow) {
    desktop.otherInstanceRunning = true;
    desktop.otherInstance = {.processId = 4321, .showsWindow = false};
    EXPECT_EQ(ExitStatusOfStart(), 0);
    ASSERT_EQ(desktop.messages.size(), 1U);
    EXPECT_THAT(
        desktop.messages[0].text,
        AllOf(HasSubstr("(process 4321)"), HasSubstr(driver.home / "Maker/Probe/"), HasSubstr("no window")));
    EXPECT_EQ(desktop.window, nullptr);
}

TEST_F(Screen, WithoutAPlayersFolderNothingIsWritten) {
    test::TempFolder launch;
    launch.Enter();
    driver.home.Write("Maker", "a file in the way");
    EXPECT_EQ(ExitStatusOfStart(), 1);
    ASSERT_EQ(desktop.messages.size(), 1U);
    EXPECT_THAT(desktop.messages[0].text, HasSubstr(driver.home / "Maker/Probe/"));
    EXPECT_TRUE(platform::ListFolder("")->empty()) << "written into the launch folder";
    EXPECT_EQ(platform::ListFolder(driver.home.Path())->size(), 1U);
}

TEST_F(Screen, TheSystemCursorFollowsTheKindInsideTheWindow) {
    driver.Start();
    app.SetCursorKind(CursorKind::Dragging);
    EXPECT_EQ(desktop.cursor, Cursor::Arrow);
    driver.MoveMouse({5, 5});
    EXPECT_EQ(desktop.cursor, Cursor::Dragging);

    const std::pair<int, Cursor> cases[] = {{11, Cursor::None},  {12, Cursor::None},  {16, Cursor::Arrow},
                                            {-1, Cursor::Arrow}, {15, Cursor::Arrow}, {13, Cursor::Hand}};
    for (const auto& [kind, cursor] : cases) {
        app.SetCursorKind(static_cast<CursorKind>(kind));
        EXPECT_EQ(desktop.cursor, cursor) << kind;
    }

    desktop.pointer = {400, 5};
    driver.Advance(50);
    EXPECT_EQ(desktop.cursor, Cursor::Arrow);
    EXPECT_THAT(probe.heard, testing::ElementsAre("leave"));
}

TEST_F(Screen, AnImageCursorMovesBetweenFrames) {
    driver.Start();
    Lark::MemoryImage picture;
    const std::vector<uint32_t> white(8 * 8, kWhite);
    picture.SetBits(white.data(), 8, 8);
    app.SetCursorImage(CursorKind::Arrow, &picture);
    driver.MoveMouse({50, 50});
    EXPECT_EQ(desktop.cursor, Cursor::None);
    EXPECT_THAT(driver.PixelAt({50, 50}), test::LooksLike(kWhite));

    // The cursor thread lives in real time.
    const int frames = app.statistics.drawCount;
    driver.MoveMouse({200, 100});
    while (app.display->GetDrawnCursorPos() != Lark::Point{200, 100}) std::this_thread::yield();
    driver.Advance(50);
    EXPECT_THAT(driver.PixelAt({200, 100}), test::LooksLike(kWhite));
    EXPECT_THAT(driver.PixelAt({50, 50}), test::LooksLike(kBlue));
    EXPECT_EQ(app.statistics.drawCount, frames);

    app.EnableCustomCursors(false);
    EXPECT_EQ(desktop.cursor, Cursor::Arrow);
    EXPECT_THAT(driver.PixelAt({200, 100}), test::LooksLike(kBlue));
}

}  // namespace
