#include <gtest/gtest.h>

#include "display/graphics.h"
#include "gallery/test_card.h"
#include "support/pictures.h"
#include "test_display.h"

namespace Lark {
namespace {

using gallery::kTestCardHeight;
using gallery::kTestCardWidth;

constexpr int kPanel = 160;

DDImage& DrawCard(TestDisplay& test) {
    DDImage& screen = test.Start();
    Graphics g(&screen);
    gallery::DrawTestCard(g);
    test::SavePicture(screen, "test_card_" + std::to_string(test.screenInfo.colorDepth));
    return screen;
}

TEST(TestCardOnScreen, LooksAlikeInEveryFormatAndInMemory) {
    TestDisplay deep(32, kTestCardWidth, kTestCardHeight);
    DDImage& screen = DrawCard(deep);
    for (const int depth : {16, 15}) {
        // Three steps of a five-bit channel. Smooth lines, and lines that cross, round down further.
        TestDisplay shallow(depth, kTestCardWidth, kTestCardHeight);
        EXPECT_TRUE(test::SamePicture(DrawCard(shallow), screen, {.perChannel = 24, .strayShare = 0.001}))
            << depth;
    }

    const auto inMemory = test::SolidImage(kTestCardWidth, kTestCardHeight, 0xFF000000);
    Graphics g(inMemory.get());
    gallery::DrawTestCard(g);
    // A memory image has rules of its own for lines and both stretches, and mirrors nothing.
    for (const Point panel : {Point{1, 0}, {0, 1}, {1, 1}, {3, 1}}) {
        const Rect rect(panel.x * kPanel, panel.y * kPanel, kPanel, kPanel);
        inMemory->FillRect(rect, Color::Black, DrawMode::Normal);
        screen.FillRect(rect, Color::Black, DrawMode::Normal);
    }
    EXPECT_TRUE(test::SamePicture(screen, *inMemory, {.perChannel = 2}));
}

TEST(TestCardOnScreen, RedrawnPanelByPanelEqualsAFullRedraw) {
    for (const int depth : {32, 16, 15}) {
        TestDisplay full(depth, kTestCardWidth, kTestCardHeight);
        Graphics g(&full.Start());
        gallery::DrawTestCard(g);
        full.display.Redraw();

        TestDisplay partial(depth, kTestCardWidth, kTestCardHeight);
        Graphics clipped(&partial.Start());
        for (int y = 0; y < kTestCardHeight; y += kPanel) {
            for (int x = 0; x < kTestCardWidth; x += kPanel) {
                const Rect panel(x, y, kPanel, kPanel);
                clipped.SetClipRect(panel);
                gallery::DrawTestCard(clipped);
                partial.display.Redraw(&panel);
            }
        }
        EXPECT_TRUE(partial.shown == full.shown) << depth;
    }
}

}  // namespace
}  // namespace Lark
