#include "display/ddraw/surface_shapes.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lark {
namespace {

// The sanitized build checks each row, pixel and span that rectangles, lines and coverage fill, once, where
// the sanitizers would check each pixel: a fill that runs past its memory must still be caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWidth = 16;
constexpr int kHeight = 2;

/// A surface of kWidth × kHeight pixels that holds `pixels` of them.
struct Target {
    explicit Target(int pixels, int pitchInPixels = kWidth) : memory(static_cast<size_t>(pixels)) {
        view = {reinterpret_cast<std::byte*>(memory.data()),
                pitchInPixels * static_cast<int>(sizeof(uint32_t)), kWidth, kHeight,
                platform::PixelFormat::Xrgb8888};
    }
    std::vector<uint32_t> memory;
    platform::SurfacePixels view;
};

struct Case {
    const char* name;
    void (*fill)(const platform::SurfacePixels& target);
};

const Color kTranslucent{200, 100, 50, 128};

const Case kCases[] = {
    {"opaque rectangle",
     [](auto& t) {
         SurfaceFillRect(t, {0, 0, kWidth, kHeight}, Color::White, DrawMode::Normal);
     }},
    {"translucent rectangle",
     [](auto& t) {
         SurfaceFillRect(t, {0, 0, kWidth, kHeight}, kTranslucent, DrawMode::Normal);
     }},
    {"added rectangle",
     [](auto& t) {
         SurfaceFillRect(t, {0, 0, kWidth, kHeight}, kTranslucent, DrawMode::Additive);
     }},
    {"line", [](auto& t) { SurfaceDrawLine(t, 0, 1, kWidth + 4, 1, kTranslucent, DrawMode::Normal); }},
    {"added line",
     [](auto& t) { SurfaceDrawLine(t, 0, 1, kWidth + 4, 1, kTranslucent, DrawMode::Additive); }},
    {"smooth line", [](auto& t) { SurfaceDrawLineAA(t, 0, 1, kWidth + 4, 1, Color::White); }},
    {"coverage",
     [](auto& t) {
         const std::vector<uint8_t> coverage(kWidth * kHeight, 200);
         const Span spans[] = {{0, 0, kWidth}, {1, 0, kWidth}};
         SurfaceFillCoverage(t, spans, kTranslucent, coverage.data(), {0, 0, kWidth, kHeight});
     }},
};

TEST(SurfaceShapesDeathTest, AFillRunningPastItsSurfacesMemoryIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        test.fill(Target(kWidth * kHeight).view);  // Fits: no report.
        EXPECT_DEATH(test.fill(Target(kWidth * kHeight - 1).view), "AddressSanitizer");
    }
}

TEST(SurfaceShapesDeathTest, CoverageOutsideItsSurfaceOrItsRectangleIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<uint8_t> coverage(kWidth * kHeight * 4, 200);
    const auto fill = [&](const Span& span, const Rect& coverageRect) {
        // Rows of twice the surface's width: a span too long for the surface still lies in its memory.
        const Target target(kWidth * kHeight * 2, kWidth * 2);
        SurfaceFillCoverage(target.view, {&span, 1}, kTranslucent, coverage.data(), coverageRect);
    };
    fill({1, 0, kWidth}, {0, 0, kWidth, kHeight});  // Fits: no report.
    EXPECT_DEATH(fill({1, 1, kWidth}, {0, 0, kWidth * 2, kHeight}), "pixels painted outside their surface");
    EXPECT_DEATH(fill({1, 0, kWidth}, {0, 0, kWidth / 2, kHeight}), "a span outside its coverage");
    // A coverage buffer of the rectangle's size that ends short.
    const std::vector<uint8_t> shortCoverage(kWidth * kHeight - 1, 200);
    const Span last{1, 0, kWidth};
    EXPECT_DEATH(SurfaceFillCoverage(Target(kWidth * kHeight).view, {&last, 1}, kTranslucent,
                                     shortCoverage.data(), {0, 0, kWidth, kHeight}),
                 "AddressSanitizer");
}
#endif

}  // namespace
}  // namespace Lark
