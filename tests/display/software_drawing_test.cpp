// Which pixels lines, spans, rotations and stretches reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <random>
#include <tuple>

#include "display/graphics.h"
#include "display/software/line_walk.h"
#include "display/software/rotation.h"
#include "display/software/stretch.h"
#include "display/transform.h"
#include "support/pictures.h"

namespace Lark {
namespace {

using test::ImageOf;
using test::PixelAt;
using test::PixelsOf;
using test::SolidImage;
using testing::Each;
using testing::ElementsAre;
using Pixels = std::vector<uint32_t>;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

std::vector<Point> Walk(double x1, double y1, double x2, double y2, LineStart start = LineStart::Subpixel) {
    std::vector<Point> visited;
    WalkLine(x1, y1, x2, y2, {0, 0, 20, 20}, start, [&](int x, int y) { visited.push_back({x, y}); });
    return visited;
}

TEST(Lines, VisitTheSamePixelsFromEitherEnd) {
    const std::vector<Point> expected{{2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}};
    EXPECT_EQ(Walk(2, 3, 6, 5), expected);
    EXPECT_EQ(Walk(6, 5, 2, 3), expected);
    EXPECT_EQ(Walk(2, 3.5, 6, 5.5)[1], (Point{3, 4}));
    EXPECT_EQ(Walk(2, 3.5, 6, 5.5, LineStart::WholePixel), expected);
    EXPECT_EQ(StraightLineRect(10.7, 5.2, 3.2, 5.2), Rect(3, 5, 8, 1));
}

TEST(Lines, SmoothOnesShareEachStepBetweenTwoPixels) {
    std::array<uint32_t, 11> columnSums{};
    WalkSmoothLine(0, 0, 10, 3, {0, 0, 11, 4}, [&](int x, int y, uint32_t coverage) {
        EXPECT_NEAR(y, 0.3 * x, 1.0);
        columnSums.at(x) += coverage;
    });
    EXPECT_THAT(std::span(columnSums).first(10), Each(255));

    WalkSmoothLine(0, 1.9, 10, 1.1, {0, 0, 11, 20}, [](int, int y, uint32_t) { EXPECT_LE(y, 2); });
}

TEST(Lines, LeaveOpaquePixelsEvenOnATransparentImage) {
    const auto image = SolidImage(3, 3, 0);
    image->DrawLine(0, 0, 2, 2, Color::White, DrawMode::Normal);
    EXPECT_EQ(PixelAt(*image, 0, 0), 0xFFFEFEFE);
    image->DrawLine(0, 2, 2, 0, {200, 100, 0, 51}, DrawMode::Additive);
    EXPECT_EQ(PixelAt(*image, 0, 2), 0xFF281400);
    EXPECT_EQ(PixelAt(*image, 1, 1), 0xFFFFFFFE);
}

TEST(Spans, TakeTheirAlphaFromTheCoverageMap) {
    const auto image = SolidImage(4, 2, 0);
    const std::array<uint8_t, 8> coverage{9, 9, 9, 9, 9, 255, 0, 127};
    const Span span{.y = 1, .x = 0, .width = 3};
    image->FillSpansWithCoverage({&span, 1}, {255, 0, 0}, DrawMode::Normal, coverage.data(), {-1, 0, 4, 2});
    EXPECT_THAT(PixelsOf(*image), ElementsAre(0, 0, 0, 0, 0xFFFE0000, 0, 0x7FFE0000, 0));
}

TEST(Rotation, AtAWholePositionLeavesOutThreeEdges) {
    const auto image = SolidImage(4, 2, 0);
    Graphics(image.get()).DrawImageSubpixel(SolidImage(4, 2, kWhite).get(), 0, 0);
    EXPECT_THAT(PixelsOf(*image), ElementsAre(0, 0xFFFDFDFD, 0xFFFDFDFD, 0, 0, 0, 0, 0));
}

TEST(Rotation, TurnsCounterClockwise) {
    const auto source = SolidImage(20, 20, kBlack);
    source->FillRect({12, 0, 8, 20}, {255, 0, 0}, DrawMode::Normal);
    const auto image = SolidImage(20, 20, kBlack);
    Graphics(image.get()).DrawImageRotated(source.get(), 0, 0, std::numbers::pi / 2);
    EXPECT_GT(Color(PixelAt(*image, 10, 4)).red, 245);
    EXPECT_EQ(Color(PixelAt(*image, 10, 16)).red, 0);
}

/// Each pixel's alpha and sums, as the sampler hands them over.
using Samples = std::map<std::pair<int, int>, std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>>;

Samples SampleAll(MemoryImage& source, const Rotation& rotation, const uint8_t* alphaRuns) {
    Samples samples;
    const auto bounds = GetRotatedBltBounds(rotation, {-20, -20, 400, 100});
    if (!bounds) return samples;
    SampleRotated(
        source.GetTexels(), rotation, *bounds, kFullShares,
        [&](const SampleRun& run) {
            for (int i = 0; i < run.count; ++i) {
                samples[{run.x + i, run.y}] = {run.alpha[i], run.red[i], run.green[i], run.blue[i]};
            }
        },
        alphaRuns);
    return samples;
}

TEST(Rotation, AnUnturnedPictureLeavesOutOnlySamplesOfClearTexels) {
    // Soft-edged blots on a clear ground, with clear stretches longer and shorter than a run can count.
    std::mt19937 random(3);
    Pixels texels(300 * 40);
    for (int i = 0; i < 300 * 40; ++i) {
        const int x = i % 300, y = i / 300;
        const bool inBlot = (x % 90 < 12 && y % 20 < 15) || (x > 280 && y > 30) || x == 0;
        texels[i] = inBlot ? (random() % 256) << 24 | (random() & 0xFFFFFF) : random() & 0xFFFFFF;
    }
    const auto source = ImageOf(300, texels);

    size_t leftOut = 0;
    for (int round = 0; round < 40; ++round) {
        const int x = static_cast<int>(random() % 200), y = static_cast<int>(random() % 30);
        const Rotation rotation{.sourceRect = Rect(x, y, 300 - x, 40 - y).Intersection({x, y, 120, 40}),
                                .position = {static_cast<float>(random() % 4000) / 100 - 20,
                                             static_cast<float>(random() % 4000) / 100 - 20},
                                .center = {3, 2}};
        const Samples every = SampleAll(*source, rotation, nullptr);
        const Samples visible = SampleAll(*source, rotation, source->GetAlphaRunLengths());
        ASSERT_FALSE(every.empty());
        for (const auto& [place, sample] : every) {
            const auto found = visible.find(place);
            if (found == visible.end()) {
                ASSERT_EQ(sample, std::make_tuple(0u, 0u, 0u, 0u)) << place.first << ", " << place.second;
                ++leftOut;
            } else {
                ASSERT_EQ(found->second, sample) << place.first << ", " << place.second;
            }
        }
        for (const auto& [place, sample] : visible) ASSERT_TRUE(every.contains(place));
    }
    EXPECT_GT(leftOut, 40 * 1000u);
}

TEST(Stretch, CutsTheSourceInProportion) {
    const Rect dest(0, 0, 100, 50), clip(20, 10, 100, 100), source(4, 4, 10, 10);
    EXPECT_EQ(GetStretchSourceRect(dest, clip, source)->sourceArea, RectD(6, 6, 8, 8));
    EXPECT_EQ(GetStretchSourceRectMirrored(dest, clip, source)->sourceArea, RectD(4, 6, 8, 8));
    EXPECT_FALSE(GetStretchSourceRect({0, 0, 0, 5}, {0, 0, 9, 9}, source));
}

Pixels Stretched(const Pixels& texels, int sourceWidth, int width, int height, bool fast) {
    const auto image = SolidImage(width, height, kBlack);
    Graphics g(image.get());
    g.SetNearestStretch(fast);
    g.DrawImage(ImageOf(sourceWidth, texels).get(), 0, 0, width, height);
    return PixelsOf(*image);
}

TEST(Stretch, RepeatsInterpolatesOrAverages) {
    // An opaque source is laid on with a weight of 255/256.
    constexpr uint32_t kFull = 0xFF0000FE, kHalf = 0xFF00007F, kJustUnderHalf = 0xFF00007E;
    const Pixels ramp{kBlack, 0xFF0000FF};
    EXPECT_THAT(Stretched(ramp, 2, 4, 1, true), ElementsAre(kBlack, kBlack, kFull, kFull));
    EXPECT_THAT(Stretched(ramp, 2, 3, 1, false), ElementsAre(kBlack, kHalf, kFull));
    EXPECT_THAT(Stretched(ramp, 1, 1, 3, false), ElementsAre(kBlack, kJustUnderHalf, kFull));
    EXPECT_THAT(Stretched(ramp, 2, 1, 1, false), ElementsAre(kJustUnderHalf));
    EXPECT_THAT(Stretched(ramp, 1, 1, 1, false), ElementsAre(kJustUnderHalf));
}

TEST(SoftwareDrawing, NeverReadsOutsideTheSourceRectangleNorWritesOutsideTheClip) {
    constexpr uint32_t kRed = 0xFFFF0000;
    std::mt19937 random(7);
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % (high - low + 1));
    };
    for (int round = 0; round < 3000; ++round) {
        const auto source = SolidImage(12, 12, kRed);
        const Rect part = Rect(between(0, 9), between(0, 9), between(1, 12), between(1, 12))
                              .Intersection(source->GetRect());
        source->FillRect(part, {0, 255, 0}, DrawMode::Normal);

        const auto image = SolidImage(24, 24, kBlack);
        Graphics g(image.get());
        g.SetClipRect(between(0, 12), between(0, 12), between(0, 24), between(0, 24));
        g.translationX = between(0, 99) / 100.0f;
        g.translationY = between(0, 99) / 100.0f;
        g.SetColor({0, 0, 255});
        g.SetNearestStretch(round % 2 == 0);
        g.DrawImage(source.get(), Rect(between(-40, 20), between(-40, 20), between(-2, 80), between(-2, 80)),
                    part);
        g.DrawImageRotatedSubpixel(source.get(), between(-5, 20), between(-5, 20),
                                   between(0, 63) * std::numbers::pi / 32, between(0, 50) / 7.0f,
                                   between(0, 50) / 7.0f, &part);
        g.DrawLine(between(-30, 50), between(-300, 300), between(-30, 50), between(-30, 50));

        for (const uint32_t pixel : PixelsOf(*image)) ASSERT_EQ(Color(pixel).red, 0) << "round " << round;
        image->FillRect(g.clipRect, Color::Black, DrawMode::Normal);
        ASSERT_THAT(PixelsOf(*image), Each(kBlack)) << "round " << round;
    }
}

TEST(Matrix, TheIdentityPutsTheMiddleOfTheSourceRectangleAtThePosition) {
    const auto source = SolidImage(8, 8, 0xFF0000FF);
    source->FillRect({2, 2, 4, 4}, {255, 0, 0}, DrawMode::Normal);
    const auto image = SolidImage(12, 12, kBlack);
    Graphics(image.get()).DrawImageWithMatrix(source.get(), {}, {2, 2, 4, 4}, 5, 7);

    const auto expected = SolidImage(12, 12, kBlack);
    expected->FillRect({3, 5, 4, 4}, {255, 0, 0}, DrawMode::Normal);
    EXPECT_TRUE(test::SamePicture(*image, *expected, {.perChannel = 2}));
}

}  // namespace
}  // namespace Lark
