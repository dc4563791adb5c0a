#include "display/ddraw/dd_image.h"

#include <gmock/gmock.h>

#include "display/graphics.h"
#include "test_display.h"

namespace Lark {
namespace {

using platform::SurfaceCall;
using platform::VideoResult;
using ::testing::ElementsAre;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFF80000;
constexpr uint32_t kBlue = 0xFF0000F8;

std::vector<uint32_t> PixelsOf(MemoryImage& image) {
    const uint32_t* bits = image.GetBits();
    return {bits, bits + image.PixelCount()};
}

MATCHER(IsHole, "") {
    return arg >> 24 == 0;
}

TEST(DDImage, HolesSurviveTheSurfaceEvenBesideTheirOwnColour) {
    for (const int depth : {32, 16, 15}) {
        TestDisplay test(depth, 3, 1);
        DDImage& screen = test.Start();
        const auto image = test.MakeImage(3, 1, {0, kBlack, kRed});
        image->wantsSurface = true;
        image->PurgeMemoryBits();
        EXPECT_TRUE(image->HasSurface() && !image->HasPixels());

        Graphics(&screen).DrawImage(test.MakeImage(3, 1, kBlue).get(), 0, 0);
        Graphics(&screen).DrawImage(image.get(), 0, 0);
        EXPECT_THAT(PixelsOf(screen), ElementsAre(kBlue, kBlack, kRed));

        image->DeleteDisplayCaches();
        EXPECT_FALSE(image->HasSurface());
        EXPECT_THAT(PixelsOf(*image), ElementsAre(IsHole(), kBlack, kRed));
        image->Reinitialize();
        EXPECT_TRUE(image->HasSurface());
    }
}

TEST(DDImage, WhicheverCopyWasDrawnOnLastIsThePicture) {
    TestDisplay test;
    DDImage& screen = test.Start();
    const auto image = test.MakeImage(2, 1, {kBlack, kBlack});
    Graphics(&screen).DrawImage(image.get(), 0, 0);

    const uint32_t changes = image->changeCount;
    Graphics(image.get()).DrawImage(test.MakeImage(1, 1, kRed).get(), 0, 0);
    EXPECT_NE(image->changeCount, changes);
    EXPECT_FALSE(image->HasPixels() || image->HasDisplayPixels());

    image->GetBits()[1] = kBlue;
    image->MarkBitsChanged();
    EXPECT_FALSE(image->HasSurface());
    Graphics(&screen).DrawImage(image.get(), 0, 0);
    EXPECT_EQ(test.Stored(0, 0), 0xF80000u);
    EXPECT_EQ(test.Stored(1, 0), 0x0000F8u);
}

TEST(DDImage, TheScreenKeepsItsSurfaceWhenItsPixelsAreChanged) {
    TestDisplay test;
    DDImage& screen = test.Start();
    screen.FillRect(screen.GetRect(), Color::White, DrawMode::Additive);
    screen.ClearRect({0, 0, 2, 1});
    screen.FillRect({0, 0, 1, 1}, Color(9, 0, 0), DrawMode::Additive);
    test.display.Redraw();
    EXPECT_THAT(std::span(test.shown).first(3), ElementsAre(0x090000, 0, 0xFFFFFF));
}

TEST(DDImage, APictureWithAlphaIsDrawnOnInMemory) {
    TestDisplay test;
    test.Start();
    const auto source = test.MakeImage(2, 1, {kRed, kBlack});
    const uint32_t red = 0xFFF70000;  // Blending in memory weights an opaque texel by 255/256.
    const Rect area(0, 0, 4, 1);
    for (const uint32_t background : {0x00000000u, 0x80000000u}) {
        const auto canvas = test.MakeImage(5, 1, background);
        canvas->StretchBlt(source.get(), area, source->GetRect(), area, Color::White, DrawMode::Normal, true);
        EXPECT_THAT(PixelsOf(*canvas), ElementsAre(red, red, kBlack, kBlack, background));
        canvas->StretchBltFlipped(source.get(), area, source->GetRect(), area, Color::White, DrawMode::Normal,
                                  true);
        EXPECT_THAT(PixelsOf(*canvas), ElementsAre(kBlack, kBlack, red, red, background));
        canvas->BltFlipped(source.get(), 2, 0, source->GetRect(), Color::White, DrawMode::Normal);
        EXPECT_THAT(PixelsOf(*canvas), ElementsAre(kBlack, kBlack, kBlack, red, background));
        EXPECT_FALSE(canvas->HasSurface());
    }
    EXPECT_FALSE(test.MakeImage(1, 1, 0x80000000)->LockSurface());
}

TEST(DDImage, ASurfaceThatFailsLosesNoPicture) {
    TestDisplay test;
    test.Start();
    for (const SurfaceCall call : {SurfaceCall::Create, SurfaceCall::Lock}) {
        const auto image = test.MakeImage(1, 1, kRed);
        InjectSurfaceFailure(call, VideoResult::SurfaceLost);
        EXPECT_FALSE(image->GenerateDDSurface());
        EXPECT_FALSE(image->HasSurface());
        EXPECT_THAT(PixelsOf(*image), ElementsAre(kRed));
    }
}

TEST(DDImage, LocksNestAndOutliveAChangeOfThePixels) {
    TestDisplay test;
    test.Start();
    const auto image = test.MakeImage(1, 1, kRed);
    ASSERT_TRUE(image->LockSurface() && image->LockSurface());
    image->UnlockSurface();
    EXPECT_TRUE(image->GetSurface()->IsLocked());

    image->SetBits(&kBlue, 1, 1);
    image->FillRect(image->GetRect(), Color(0, 7, 0), DrawMode::Additive);
    image->UnlockSurface();
    EXPECT_FALSE(image->GetSurface()->IsLocked());
    EXPECT_THAT(PixelsOf(*image), ElementsAre(0xFF0007F8));
}

}  // namespace
}  // namespace Lark
