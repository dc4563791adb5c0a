#include "platform/surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<Surface> MakeRow(const std::vector<uint16_t>& pixels) {
    std::shared_ptr<Surface> surface;
    Surface::Create({static_cast<int>(pixels.size()), 1, PixelFormat::Rgb565}, surface);
    std::ranges::copy(pixels, surface->Lock()->Row<uint16_t>(0));
    surface->Unlock();
    return surface;
}

std::vector<uint16_t> RowOf(const Surface& surface) {
    const auto* row = reinterpret_cast<const uint16_t*>(surface.Bytes());
    return {row, row + surface.Width()};
}

TEST(Surface, BlitsStretchSkipTheKeyAndMayOverlap) {
    const auto source = MakeRow({1, 7, 3});
    source->SetColorKey(7);
    const auto target = MakeRow({9, 9, 9, 9, 9, 9});

    target->Blit(target->Bounds(), *source, source->Bounds(), Keying::SkipColorKey);
    EXPECT_THAT(RowOf(*target), ElementsAre(1, 1, 9, 9, 3, 3));
    target->Blit({1, 0, 5, 1}, *target, {0, 0, 5, 1});
    EXPECT_THAT(RowOf(*target), ElementsAre(1, 1, 1, 9, 9, 3));
    target->Blit({0, 0, 3, 1}, *source, source->Bounds());
    EXPECT_THAT(RowOf(*target), ElementsAre(1, 7, 3, 9, 9, 3));
}

TEST(Surface, RefusesWhatItCannotHold) {
    auto surface = MakeRow({1, 2});
    for (const PixelRect& rect : {PixelRect{1, 0, 2, 1}, {-1, 0, 1, 1}, {0, 0, 0, 1}, {0, 1, 1, 1}}) {
        EXPECT_EQ(surface->Blit(rect, *surface, surface->Bounds()), VideoResult::InvalidRect);
        EXPECT_EQ(surface->Blit(surface->Bounds(), *surface, rect), VideoResult::InvalidRect);
    }
    EXPECT_EQ(Surface::Create({4, 4, PixelFormat::Rgb888}, surface), VideoResult::InvalidPixelFormat);
    EXPECT_EQ(Surface::Create({0, 4}, surface), VideoResult::InvalidParams);
    EXPECT_EQ(surface, nullptr);
}

}  // namespace
}  // namespace platform
