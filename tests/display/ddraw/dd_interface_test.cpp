#include "display/ddraw/dd_interface.h"

#include <atomic>
#include <thread>

#include "display/ddraw/error_names.h"
#include "display/graphics.h"
#include "test_display.h"

namespace Lark {
namespace {

using platform::SurfaceCall;
using platform::VideoResult;
using Result = DDInterface::Result;

/// No two neighbours are alike, so a pixel that is put back in the wrong place shows.
void DrawBackdrop(TestDisplay& test, DDImage& screen) {
    std::vector<uint32_t> pixels(screen.PixelCount());
    for (uint32_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000 | (i * 2654435761u >> 8 & 0x7F7F7F);
    Graphics(&screen).DrawImage(test.MakeImage(screen.width, screen.height, pixels).get(), 0, 0);
}

TEST(DDInterface, NamesTheStepOfInitThatFailed) {
    const char* const kCalls[] = {"Windowed Primary", "Windowed DrawSurface", "OldCursorArea",
                                  "NewCursorArea"};
    TestDisplay test;
    for (int step = 0; step < 4; ++step) {
        InjectSurfaceFailure(SurfaceCall::Create, VideoResult::OutOfVideoMemory, step);
        EXPECT_EQ(test.display.Init(test, true), Result::SurfaceFail);
        EXPECT_EQ(test.display.errorString,
                  std::string("CreateSurface ") + kCalls[step] + ": DDERR_OUTOFVIDEOMEMORY");
        EXPECT_FALSE(test.display.Redraw());
    }
    test.fullScreenResult = platform::FullScreenResult::ExclusiveRefused;
    EXPECT_EQ(test.display.Init(test, false), Result::ExclusiveFail);
    test.fullScreenResult = platform::FullScreenResult::ModeRefused;
    EXPECT_EQ(test.display.Init(test, false), Result::DisplayChangeFail);
    EXPECT_EQ(test.presentCount, 0);

    test.Start();
    test.canPresent = false;
    EXPECT_FALSE(test.display.Redraw());
    EXPECT_EQ(test.display.errorString, "Redraw Windowed: DDERR_SURFACELOST");
    EXPECT_EQ(GetDirectXErrorName(VideoResult{0xABCD}), "abcd");
}

// The window may wait for the screen's refresh: a level built meanwhile on another thread must not wait with
// it.
TEST(DDInterface, ShowingAFrameLeavesTheDisplayLockFree) {
    TestDisplay test;
    test.Start();
    bool taken = false;
    test.whilePresenting = [&] {
        std::thread([&] {
            taken = test.display.critSect.try_lock();
            if (taken) test.display.critSect.unlock();
        }).join();
    };
    ASSERT_TRUE(test.display.Redraw());
    EXPECT_TRUE(taken);
}

TEST(DDInterface, A24BitDesktopWorksOnlyInFullScreen) {
    TestDisplay test(24);
    EXPECT_EQ(test.display.Init(test, true), Result::InvalidColorDepth);
    EXPECT_EQ(test.display.errorString, "");
    test.settings.fullscreenBitDepth = 16;
    EXPECT_EQ(test.display.Init(test, false), Result::Ok);
    EXPECT_EQ(test.display.greenMask, 0x07E0u);
}

TEST(DDInterface, HoldsTheRefreshRateInRange) {
    for (const auto& [reported, used, frame] :
         {std::tuple{0, 60, 16}, {59, 60, 16}, {75, 75, 13}, {120, 100, 10}}) {
        TestDisplay test;
        test.screenInfo.refreshRate = reported;
        test.Start();
        EXPECT_EQ(test.display.refreshRate, used);
        EXPECT_EQ(test.display.millisecondsPerFrame, frame);
        EXPECT_EQ(test.vsyncBroken, reported != used);
    }
}

TEST(DDInterface, AWidenedWindowShowsTheFrameBetweenBars) {
    TestDisplay test;
    test.settings.aspectCorrection = true;
    test.settings.windowAspect = {2, 1};
    DDImage& screen = test.Start();
    screen.FillRect(screen.GetRect(), Color::White, DrawMode::Additive);
    ASSERT_TRUE(test.display.Redraw());
    ASSERT_EQ(test.shownWidth, 240);
    for (int x = 0; x < 240; ++x) EXPECT_EQ(test.shown[x], x >= 40 && x < 200 ? 0xFFFFFFu : 0) << x;
}

TEST(DDInterface, SurfaceOnlyDrawingTakesSurfaceBlitsAlone) {
    TestDisplay test;
    test.Start();
    test.display.SetSurfaceOnlyDrawing(true);
    DDImage& screen = *test.display.GetScreenImage();
    const auto picture = test.MakeImage(1, 1, 0xFF123456);
    screen.FillRect(screen.GetRect(), Color::White, DrawMode::Normal);
    Graphics(&screen).DrawImage(picture.get(), 0, 0);
    picture->GenerateDDSurface();
    Graphics(&screen).DrawImage(picture.get(), 1, 0);
    test.display.Redraw();
    EXPECT_EQ(test.shown[0], 0u);
    EXPECT_EQ(test.shown[1], 0x123456u);
    EXPECT_EQ(screen.GetBits(), nullptr);
}

TEST(SoftwareCursor, LeavesNoTrailAnywhere) {
    const Point kPath[] = {{80, 60}, {83, 58}, {3, 2},    {-5, 60},  {159, 119}, {165, 125},
                           {60, 0},  {156, 0}, {-500, 9}, {20, 119}, {21, 118}};
    for (const int depth : {32, 16, 15}) {
        for (const bool windowed : {true, false}) {
            TestDisplay test(depth);
            test.settings.pageFlipping = depth != 16;
            ASSERT_EQ(test.display.Init(test, windowed), Result::Ok);
            DrawBackdrop(test, *test.display.GetScreenImage());
            test.display.Redraw();
            const std::vector<uint32_t> backdrop = test.shown;
            const uint32_t white = test.display.redMask | test.display.greenMask | test.display.blueMask;
            const auto cursor = test.MakeImage(16, 16, 0xFFFFFFFF);
            EXPECT_TRUE(test.display.SetCursorImage(cursor.get()));
            EXPECT_FALSE(test.display.SetCursorImage(cursor.get()));

            int step = 0;
            for (const Point at : kPath) {
                if (++step % 3 == 0) {
                    test.display.RequestCursorPos(at.x, at.y);
                    test.display.Redraw();
                } else {
                    test.display.SetCursorPos(at.x, at.y);
                    test.display.PresentCursorMove();
                }
                std::vector<uint32_t> expected = backdrop;
                for (int i = 0; i < 160 * 120; ++i) {
                    if (Rect(at.x - 8, at.y - 8, 16, 16).Contains(i % 160, i / 160)) expected[i] = white;
                }
                ASSERT_TRUE(test.shown == expected) << "depth " << depth << ", step " << step;
                // The next frame is drawn on this one, which must not keep the cursor.
                for (int i = 0; i < 160 * 120; ++i)
                    ASSERT_EQ(test.Stored(i % 160, i / 160), backdrop[i]) << i;
            }
            test.display.SetCursorImage(nullptr);
            test.display.Redraw();
            EXPECT_TRUE(test.shown == backdrop);

            const int presents = test.presentCount;
            test.display.SetCursorPos(5, 5);
            test.display.PresentCursorMove();
            EXPECT_EQ(test.presentCount, presents);
        }
    }
}

TEST(DDInterface, OtherThreadsMakeImagesAndMoveTheCursorWhileFramesAreDrawn) {
    TestDisplay test;
    DDImage& screen = test.Start();
    const auto cursor = test.MakeImage(16, 16, 0x80FFFFFF);
    test.display.SetCursorImage(cursor.get());
    const size_t imagesBefore = test.display.ddImages.size();

    std::atomic<bool> loaded = false;
    std::thread loader([&] {
        for (int i = 0; i < 200; ++i) {
            const auto canvas = test.MakeImage(32, 32, 0xFF000000);
            Graphics(canvas.get()).DrawImage(test.MakeImage(8, 8, 0xFF00FF00).get(), 0, 0);
            canvas->PurgeMemoryBits();
            EXPECT_EQ(canvas->GetBits()[0], 0xFF00FF00);
        }
        loaded = true;
    });
    std::thread pointer([&] {
        for (int i = 0; i < 500; ++i) test.display.SetCursorPos(i % 170, i % 130);
    });
    do {
        DrawBackdrop(test, screen);
        EXPECT_TRUE(test.display.Redraw());
        test.display.PresentCursorMove();
    } while (!loaded);
    loader.join();
    pointer.join();
    EXPECT_EQ(test.display.ddImages.size(), imagesBefore);
}

}  // namespace
}  // namespace Lark
