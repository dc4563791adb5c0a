// The blur of the frozen screen behind every story dialog and close-up.
#include <cstdint>
#include <random>
#include <vector>

#include "figure.h"
#include "graphic/box_blur.h"

namespace {

const bench::Figure kBlur("blur of a 1024×768 screen, radius 10 / full-screen OVER", bench::AtMost(8), [] {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 768;
    std::mt19937 random(1);
    std::vector<uint32_t> screen(kWidth * kHeight);
    for (uint32_t& pixel : screen) pixel = random();
    return bench::Seconds([&] { graphic::BlurAndDarken(screen, kWidth, kHeight, 10, 2); }) /
           bench::FullScreenOverSeconds();
});

}  // namespace
