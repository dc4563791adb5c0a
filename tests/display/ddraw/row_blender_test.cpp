#include "display/ddraw/row_blender.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/software/pixel.h"

namespace Lark {
namespace {

// The sanitized build checks each row that the blending loops are given as a whole, not pixel by pixel: a row
// that runs past its surface, or texels or run lengths that run past theirs, must still be caught.
#if defined(__SANITIZE_ADDRESS__)
struct Case {
    const char* name;
    Blend blend;
    Color color;
    bool visibleOnly;
};

const Case kCases[] = {
    {"copied", Blend::Copy, Color::White, false},
    {"over", Blend::Over, Color::White, false},
    {"over in grey", Blend::Over, {254, 254, 254, 254}, false},
    {"over in a colour", Blend::Over, {200, 100, 50, 255}, false},
    {"added", Blend::Add, Color::White, false},
    {"visible runs, over in grey", Blend::Over, {254, 254, 254, 254}, true},
    {"visible runs, copied where visible", Blend::CopyVisible, Color::White, true},
};

void Blend(const Case& test, int pixelsInRow, int texelCount, int texelsGiven, int runsGiven = -1) {
    std::vector<uint32_t> pixels(static_cast<size_t>(pixelsInRow));
    const platform::SurfacePixels target{reinterpret_cast<std::byte*>(pixels.data()),
                                         pixelsInRow * static_cast<int>(sizeof(uint32_t)), pixelsInRow, 1,
                                         platform::PixelFormat::Xrgb8888};
    std::vector<uint32_t> texels(static_cast<size_t>(texelCount), 0x80402010);
    const std::vector<uint8_t> runs(static_cast<size_t>(runsGiven < 0 ? texelsGiven : runsGiven), 1);
    const std::span<const uint32_t> given(texels.data(), static_cast<size_t>(texelsGiven));
    const RowBlender blender(target, test.blend, test.color);
    if (test.visibleOnly) {
        blender.DrawVisible(0, 0, given, runs.data(), kAlphaMask);
    } else {
        blender.Draw(0, 0, given);
    }
}

/// Makes a blender of a surface's description that has already been freed.
void BlendOfFreedSurface() {
    std::vector<uint32_t> pixels(16);
    std::vector<platform::SurfacePixels> held{
        {reinterpret_cast<std::byte*>(pixels.data()), 64, 16, 1, platform::PixelFormat::Xrgb8888}};
    const platform::SurfacePixels* freed = held.data();
    held.clear();
    held.shrink_to_fit();
    const RowBlender blender(*freed, Blend::Over, Color::White);
}

TEST(RowBlenderDeathTest, ARowOrTexelsRunningPastTheirMemoryAreCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        Blend(test, 16, 16, 16);  // Fits: no report.
        EXPECT_DEATH(Blend(test, 15, 16, 16), "AddressSanitizer");
        EXPECT_DEATH(Blend(test, 16, 15, 16), "AddressSanitizer");
        if (test.visibleOnly) {
            EXPECT_DEATH(Blend(test, 16, 16, 16, 15), "AddressSanitizer");
        }
    }
    EXPECT_DEATH(BlendOfFreedSurface(), "heap-use-after-free");
}
#endif

}  // namespace
}  // namespace Lark
