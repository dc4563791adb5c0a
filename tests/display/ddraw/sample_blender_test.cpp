#include "display/ddraw/sample_blender.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lark {
namespace {

// The sanitized build checks each run of samples that it blends, once, where the sanitizers would check each
// pixel: a run that runs past its row or its surface must still be caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWidth = 16;

struct Case {
    const char* name;
    platform::PixelFormat format;
    SampleBlend blend;
};

const Case kCases[] = {
    {"over", platform::PixelFormat::Xrgb8888, SampleBlend::Over},
    {"over, tinted", platform::PixelFormat::Xrgb8888, SampleBlend::OverTinted},
    {"added", platform::PixelFormat::Xrgb8888, SampleBlend::Add},
    {"over in 16 bits", platform::PixelFormat::Rgb565, SampleBlend::Over},
    {"added in 16 bits", platform::PixelFormat::Rgb565, SampleBlend::Add},
};

/// Blends `count` samples from column `x` on into a surface of kWidth pixels whose memory holds `rows` rows
/// but for the last `bytesShort` bytes.
void Blend(const Case& test, int x, int count, int bytesShort = 0, int rows = 1) {
    const int pitch = kWidth * (test.format == platform::PixelFormat::Rgb565 ? 2 : 4);
    std::vector<std::byte> memory(static_cast<size_t>(rows * pitch - bytesShort));
    const platform::SurfacePixels target{memory.data(), pitch, kWidth, 1, test.format};
    SampleRun run;
    run.x = x;
    run.count = count;
    run.alpha.fill(128);
    run.red.fill(100 << 8);
    run.green.fill(50 << 8);
    run.blue.fill(20 << 8);
    SampleLoopFor(test.format, test.blend)(target, run, {255, 255, 255});
}

TEST(SampleBlenderDeathTest, ARunPastItsRowOrItsMemoryIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Blend(test, 0, kWidth);  // Fits: no report.
        Blend(test, kWidth - 1, 1);
        EXPECT_DEATH(Blend(test, 0, kWidth, 1), "AddressSanitizer");
        // The row below lies in memory, but not in the surface.
        EXPECT_DEATH(Blend(test, 1, kWidth, 0, 2), "a run of samples outside its surface");
        EXPECT_DEATH(Blend(test, 0, SampleRun::kCapacity + 1, 0, 20), "a run of samples beyond its room");
    }
}
#endif

}  // namespace
}  // namespace Lark
