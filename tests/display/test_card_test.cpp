#include "gallery/test_card.h"

#include <gtest/gtest.h>

#include "display/graphics.h"
#include "support/pictures.h"

namespace Lark {
namespace {

using gallery::kTestCardHeight;
using gallery::kTestCardWidth;

TEST(TestCard, ClippingCutsThePictureWithoutChangingIt) {
    const auto whole = test::SolidImage(kTestCardWidth, kTestCardHeight, 0xFF000000);
    Graphics g(whole.get());
    gallery::DrawTestCard(g);
    test::SavePicture(*whole, "test_card");

    // This window cuts through a badge of nearly every panel at its edges.
    const Rect window(37, 41, 540, 385);
    const auto clipped = test::SolidImage(kTestCardWidth, kTestCardHeight, 0xFF000000);
    Graphics narrow(clipped.get());
    narrow.SetClipRect(window);
    gallery::DrawTestCard(narrow);

    const auto expected = test::SolidImage(kTestCardWidth, kTestCardHeight, 0xFF000000);
    Graphics(expected.get()).DrawImage(whole.get(), window.x, window.y, window);
    EXPECT_TRUE(test::SamePicture(*clipped, *expected, {.perChannel = 8, .strayShare = 0.01}));

    for (MemoryImage* image : {clipped.get(), expected.get()}) image->ClearRect(window);
    EXPECT_TRUE(test::SamePicture(*clipped, *expected)) << "something was drawn outside the window";
}

}  // namespace
}  // namespace Lark
