#include "graphic/box_blur.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

/// The blur's rule, pixel by pixel: each channel summed along the row's window and divided by
/// (2r+1)·darkening, rounded down; that summed down the column's window and divided by 2r+1.
/// One pass of the rule: each channel summed over the window of `count` pixels that lie `step` apart, divided
/// by `divisor` and rounded down. Outside the picture counts as black.
std::vector<uint32_t> SummedAlong(const std::vector<uint32_t>& picture, int width, int height, int radius,
                                  int divisor, bool alongRows) {
    const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    std::vector<uint32_t> result(picture.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int along = alongRows ? x : y;
            const int count = alongRows ? width : height;
            uint32_t pixel = 0xFF000000;
            for (const int shift : {0, 8, 16}) {
                int sum = 0;
                for (int at = along - radius; at <= along + radius; ++at) {
                    if (at >= 0 && at < count)
                        sum += channel(picture[alongRows ? y * width + at : at * width + x], shift);
                }
                pixel |= static_cast<uint32_t>(sum / divisor) << shift;
            }
            result[y * width + x] = pixel;
        }
    }
    return result;
}

std::vector<uint32_t> BlurredByTheRule(const std::vector<uint32_t>& picture, int width, int height,
                                       int radius, int darkening) {
    const int diameter = 2 * radius + 1;
    const std::vector<uint32_t> rows =
        SummedAlong(picture, width, height, radius, diameter * darkening, true);
    return SummedAlong(rows, width, height, radius, diameter, false);
}

TEST(BoxBlur, GivesThePixelsOfItsRule) {
    struct Case {
        int width, height, radius, darkening;
    };
    // Pictures narrower or lower than the window, one pixel wide, white where the sums are largest, the
    // darkest darkening, every radius up to 10 and one beyond, and pictures high enough to be blurred in
    // bands side by side.
    for (const auto& [width, height, radius, darkening] :
         {Case{1024, 768, 10, 1}, Case{333, 97, 3, 2}, Case{5, 40, 10, 1}, Case{40, 3, 7, 3},
          Case{1, 1, 1, 1}, Case{17, 1, 2, 256}, Case{64, 64, 0, 5}, Case{97, 31, 4, 2}, Case{97, 31, 5, 1},
          Case{97, 31, 6, 7}, Case{97, 31, 8, 2}, Case{97, 31, 9, 1}, Case{97, 31, 12, 1},
          Case{120, 130, 10, 3}, Case{64, 256, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << " r" << radius << " /" << darkening);
        std::mt19937 random(width * 31 + height);
        std::vector<uint32_t> picture(static_cast<size_t>(width) * height);
        for (uint32_t& pixel : picture)
            pixel = random() % 4 == 0 ? 0xFFFFFFFF : static_cast<uint32_t>(random());
        const std::vector<uint32_t> expected = BlurredByTheRule(picture, width, height, radius, darkening);
        graphic::BlurAndDarken(picture, width, height, radius, darkening);
        ASSERT_EQ(picture, expected);
    }
}

}  // namespace
