#include "display/software/rotation.h"

#include <gtest/gtest.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The checks themselves, as the files that the sanitizers leave out see them.
#define LARK_CHECKS_SPANS_WHOLE 1
#include "display/software/span_check.h"
#endif

namespace Lark {
namespace {

// The sanitized build checks the texels, indices, palette and runs that turned drawing reads once for each
// drawing, and the positions that it computes against the source rectangle, where the sanitizers would
// check each texel: a picture whose memory ends short must still be caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWidth = 8;
constexpr int kHeight = 4;
constexpr int kTexels = kWidth * kHeight;

/// What a picture of kWidth × kHeight texels holds: each count is of the memory behind its pointer.
struct Picture {
    size_t words = kTexels;
    size_t indices = 0;    ///< None: the words are the texels.
    size_t alphaRuns = 0;  ///< None: drawn without runs.
    uint8_t highestIndex = 0;
};

void Draw(const Picture& picture, double radians) {
    std::vector<uint32_t> words(picture.words, 0x80402010);
    std::vector<uint8_t> indices(picture.indices, 0);
    if (!indices.empty()) indices.back() = picture.highestIndex;
    const std::vector<uint8_t> runs(picture.alphaRuns, 1);
    const TexelView source{words.data(), indices.empty() ? nullptr : indices.data(), kWidth, kHeight};
    const Rotation rotation{{0, 0, kWidth, kHeight}, {0, 0}, {kWidth / 2.0, kHeight / 2.0}, radians};
    const auto bounds = GetRotatedBltBounds(rotation, {-10, -10, 40, 40});
    ASSERT_TRUE(bounds);
    SampleRotated(
        source, rotation, *bounds, kFullShares, [](const SampleRun&) {},
        runs.empty() ? nullptr : runs.data());
}

TEST(RotationDeathTest, APictureWhoseMemoryEndsShortIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        Picture fits;
        Picture shortOne;
    };
    const Case cases[] = {
        {"texels", {}, {.words = kTexels - 1}},
        {"indices", {.words = 16, .indices = kTexels}, {.words = 16, .indices = kTexels - 1}},
        {"palette",
         {.words = 16, .indices = kTexels, .highestIndex = 15},
         {.words = 16, .indices = kTexels, .highestIndex = 16}},
        {"runs", {.alphaRuns = kTexels}, {.alphaRuns = kTexels - kWidth}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const double radians : {0.0, 0.3}) {
            if (test.fits.alphaRuns && radians != 0) continue;  // Runs serve unturned pictures only.
            Draw(test.fits, radians);                           // Fits: no report.
            EXPECT_DEATH(Draw(test.shortOne, radians), "AddressSanitizer");
        }
    }
}

TEST(RotationDeathTest, ASampleWhoseTexelsLeaveItsRectangleIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int64_t kOne = 0x10000;
    // Along a row, the last sample reads column kWidth - 1 on its right.
    span_check::SamplesInside(kWidth, kHeight, 0, kOne, 0, 0, kWidth - 1);
    EXPECT_DEATH(span_check::SamplesInside(kWidth, kHeight, 0, kOne, 0, 0, kWidth), "outside its rectangle");
    EXPECT_DEATH(span_check::SamplesInside(kWidth, kHeight, -1, kOne, 0, 0, 1), "outside its rectangle");
    // Turned: down a column, and up out of the top.
    span_check::SamplesInside(kWidth, kHeight, kOne, 0, 0, kOne, kHeight - 1);
    EXPECT_DEATH(span_check::SamplesInside(kWidth, kHeight, kOne, 0, 0, kOne, kHeight),
                 "outside its rectangle");
    EXPECT_DEATH(span_check::SamplesInside(kWidth, kHeight, 0, kOne, 0, -kOne / 2, 2),
                 "outside its rectangle");
}
#endif

}  // namespace
}  // namespace Lark
