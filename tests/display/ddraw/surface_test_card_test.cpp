#include <gtest/gtest.h>

#include "display/graphics.h"
#include "gallery/test_card.h"
#include "support/pictures.h"
#include "test_display.h"

namespace Lark {
namespace {

using gallery::kTestCardHeight;
using gallery::kTestCardWidth;

TEST(TestCardOnScreen, LooksAlikeInEveryFormatAndInMemory) {
    const auto inMemory = test::SolidImage(kTestCardWidth, kTestCardHeight, 0xFF000000);
    Graphics memoryGraphics(inMemory.get());
    gallery::DrawTestCard(memoryGraphics);

    TestDisplay displays[] = {TestDisplay(32, kTestCardWidth, kTestCardHeight),
                              TestDisplay(16, kTestCardWidth, kTestCardHeight),
                              TestDisplay(15, kTestCardWidth, kTestCardHeight)};
    for (TestDisplay& each : displays) {
        const int depth = each.screenInfo.colorDepth;
        DDImage& screen = each.Start();
        Graphics g(&screen);
        gallery::DrawTestCard(g);
        test::SavePicture(screen, "test_card_" + std::to_string(depth));

        if (depth == 32) {
            // The strays are the mirrored badges, which a memory image leaves out.
            EXPECT_TRUE(test::SamePicture(screen, *inMemory, {.perChannel = 8, .strayShare = 0.015}));
        } else {
            // Three steps of a five-bit channel. Smooth lines, and lines that cross, round down further.
            EXPECT_TRUE(test::SamePicture(screen, *displays[0].display.GetScreenImage(),
                                          {.perChannel = 24, .strayShare = 0.001}))
                << depth;
        }
    }
}

TEST(TestCardOnScreen, RedrawnPanelByPanelEqualsAFullRedraw) {
    constexpr int kPanel = 160;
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
