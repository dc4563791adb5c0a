// The small value types of drawing: colours, rectangles, transforms, animation timing and pixel formats.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "display/image.h"
#include "display/native_display.h"
#include "display/transform.h"

namespace Lark {
namespace {

using testing::ElementsAre;

TEST(Color, APackedValueWithoutAlphaIsOpaque) {
    EXPECT_EQ(Color(0x00FF8040), Color(255, 128, 64, 255));
    EXPECT_EQ(Color(0x80FF8040).alpha, 128);
    EXPECT_EQ(Color(0x00FF8040, 0).alpha, 0);
    EXPECT_EQ(Color(-1), Color::White);
    EXPECT_EQ(Color(255, 128, 64).ToInt(), 0xFFFF8040);
}

TEST(Rect, IntersectsAndTruncates) {
    EXPECT_EQ(Rect(0, 0, 10, 10).Intersection({10, 0, 5, 5}), Rect(10, 0, 0, 5));
    EXPECT_EQ(Rect(0, 0, 10, 10).Intersection({11, 0, 5, 5}), Rect());
    EXPECT_EQ(Rect(0, 0, 10, 10).Intersection({5, 5, std::numeric_limits<int>::max(), 2}), Rect(5, 5, 5, 2));
    EXPECT_EQ(Rect(-1.7f, 2.9f, 3.5, -0.5), Rect(-1, 2, 3, 0));
}

TEST(Transform2D, AppliesOperationsInTheOrderOfTheCalls) {
    Transform2D transform;
    transform.Translate(1, 0);
    transform.RotateDegrees(90);
    transform.Translate(10, 20);
    PointF mapped = transform.GetMatrix().TransformPoint({1, 0});
    EXPECT_NEAR(mapped.x, 10, 1e-5);
    EXPECT_NEAR(mapped.y, 18, 1e-5);
    EXPECT_TRUE(transform.GetSimpleForm());

    transform.Scale(2, 3);
    mapped = transform.GetMatrix().TransformPoint({1, 0});
    EXPECT_NEAR(mapped.x, 20, 1e-4);
    EXPECT_NEAR(mapped.y, 54, 1e-4);
    EXPECT_FALSE(transform.GetSimpleForm());
}

TEST(Transform2D, StaysSimpleOnlyWhileABlitCanDrawIt) {
    const auto staysSimple = [](auto build) {
        Transform2D transform;
        build(transform);
        return transform.GetSimpleForm() != nullptr;
    };
    EXPECT_TRUE(staysSimple([](auto& t) { t.Scale(-1, 1); }));
    EXPECT_TRUE(staysSimple([](auto& t) { t.Scale(2, 2), t.Translate(5, 0); }));
    EXPECT_FALSE(staysSimple([](auto& t) { t.Scale(-1, 1), t.Scale(-1, 1); }));
    EXPECT_FALSE(staysSimple([](auto& t) { t.Scale(1, -1); }));
    EXPECT_FALSE(staysSimple([](auto& t) { t.Translate(5, 0), t.Scale(2, 2); }));
    EXPECT_FALSE(staysSimple([](auto& t) { t.Scale(2, 2), t.RotateRadians(1); }));
}

TEST(ImageAnimInfo, ComputesFramesAndDelays) {
    ImageAnimInfo pingPong{.type = ImageAnimType::PingPong, .frameDelay = 10};
    pingPong.Compute(4);
    EXPECT_THAT(pingPong.frameMap, ElementsAre(0, 1, 2, 3, 2, 1));
    EXPECT_EQ(pingPong.totalTime, 60);

    ImageAnimInfo held{.frameDelay = 7, .perFrameDelays = {5, -2}};
    held.Compute(4, 0, 50);
    EXPECT_THAT(held.perFrameDelays, ElementsAre(5, 7, 7, 50));
    EXPECT_EQ(held.totalTime, 69);
}

TEST(NativeDisplay, DerivesBitCountsAndShifts) {
    const NativeDisplay display(16, 0xF800, 0x07E0, 0x001F);
    EXPECT_THAT((std::array{display.redShift, display.greenShift, display.blueShift}), ElementsAre(11, 5, 0));
    EXPECT_THAT((std::array{display.redBitCount, display.greenBitCount, display.blueBitCount}),
                ElementsAre(5, 6, 5));
}

}  // namespace
}  // namespace Lark
