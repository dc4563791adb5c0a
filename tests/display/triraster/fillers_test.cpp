#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "display/triraster/filler_table.h"
#include "display/triraster/plain_rasterizer.h"

namespace Lark {
namespace {

using Pixels = std::vector<uint32_t>;

constexpr int32_t kOne = 0x10000;

bool IsSixteenBit(unsigned slot) {
    return slot >= 0x40;
}

/// Draws through the table into `pixels`, which holds one word for each pixel whatever the format.
void Draw(unsigned slot, const TriRaster_Triangle& triangle, Pixels& pixels, int width,
          const TriRaster_Texture& texture, const TriRaster_Color& color) {
    // The stray byte of the pitch must be ignored.
    if (IsSixteenBit(slot)) {
        std::vector<uint16_t> narrow(pixels.begin(), pixels.end());
        TriRaster_FillerTable[slot](triangle, narrow.data(), 2 * width + 1, texture, color);
        pixels.assign(narrow.begin(), narrow.end());
    } else {
        TriRaster_FillerTable[slot](triangle, pixels.data(), 4 * width + 1, texture, color);
    }
}

class RandomScene {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 16;

    explicit RandomScene(unsigned seed) : random(seed) {}

    int Between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }

    /// Half of the values lie at a threshold or at an end of the range.
    uint32_t Channel() {
        constexpr uint32_t kTelling[] = {0, 0, 1, 8, 9, 239, 240, 241, 255, 255, 255};
        return Between(0, 1) ? kTelling[Between(0, 10)] : Between(0, 255);
    }

    Pixels Words(int count) {
        Pixels words(count);
        for (uint32_t& word : words) word = Channel() << 24 | random() >> 8;
        return words;
    }

    /// Not a sliver, whose gradients would overflow. Its texels reach past a small texture on all sides.
    TriRaster_Triangle Triangle() {
        const int32_t grid = Between(0, 2) ? ~0 : ~0xFFFF;
        TriRaster_Triangle t;
        for (TriRaster_Vertex& vertex : t) {
            vertex.x = Between(0, kWidth * kOne) & grid;
            vertex.y = Between(0, kHeight * kOne) & grid;
            for (int32_t* channel : {&vertex.a, &vertex.r, &vertex.g, &vertex.b}) *channel = Channel() << 16;
            vertex.u = Between(-2 * kOne, 9 * kOne);
            vertex.v = Between(-2 * kOne, 9 * kOne);
        }
        if (Between(0, 3) == 0) t[0].a = t[1].a = t[2].a;

        const int64_t area =
            int64_t{t[1].x - t[0].x} * (t[2].y - t[0].y) - int64_t{t[2].x - t[0].x} * (t[1].y - t[0].y);
        const auto nearlyLevel = [&](int a, int b) {
            return t[a].y != t[b].y && std::abs(t[a].y - t[b].y) < kOne / 16;
        };
        const bool sliver =
            std::abs(area) >> 32 < 4 || nearlyLevel(0, 1) || nearlyLevel(1, 2) || nearlyLevel(0, 2);
        return sliver ? Triangle() : t;
    }

private:
    std::mt19937 random;
};

TEST(TriRasterFillers, EverySlotFollowsThePlainRulesOnRandomTriangles) {
    constexpr int kWidth = RandomScene::kWidth;
    for (unsigned slot = 0; slot < TriRaster_FillerIndex::kCount; ++slot) {
        RandomScene scene(slot);
        Pixels background = scene.Words(kWidth * RandomScene::kHeight);
        if (IsSixteenBit(slot)) {
            for (uint32_t& pixel : background) pixel &= 0xFFFF;
        }

        for (int round = 0; round < 40; ++round) {
            const uint32_t textureWidth = scene.Between(0, 8);
            const Pixels texels = scene.Words(textureWidth * scene.Between(1, 8));
            const TriRaster_Texture texture{texels.data(), textureWidth,
                                            static_cast<uint32_t>(texels.size())};
            const TriRaster_Color color{scene.Channel(), scene.Channel(), scene.Channel(), scene.Channel()};
            const TriRaster_Triangle triangle = scene.Triangle();

            Pixels actual = background;
            Pixels expected = background;
            Draw(slot, triangle, actual, kWidth, texture, color);
            DrawPlainly(slot, triangle, expected, kWidth, texture, color);

            const auto [got, wanted] = std::ranges::mismatch(actual, expected);
            ASSERT_TRUE(got == actual.end())
                << "round " << round << ", pixel " << got - actual.begin() << std::hex << ", slot " << slot
                << ": " << *got << " for " << *wanted;
        }
    }
}

constexpr uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

constexpr uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
    return r << 11 | g << 5 | b;
}

constexpr uint32_t Rgb555(uint32_t r, uint32_t g, uint32_t b) {
    return r << 10 | g << 5 | b;
}

TEST(TriRasterFillers, GivePixelsWorkedOutByHand) {
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    constexpr uint32_t kBlack = 0xFF000000;
    const struct {
        unsigned slot;
        uint32_t texel;
        TriRaster_Color vertex, global;
        uint32_t before, after;
    } cases[] = {
        {0x04, 0, {128, 200, 100, 50}, {}, Argb(255, 100, 0, 0), Argb(255, 149, 50, 25)},
        {0x04, 0, {240, 200, 0, 0}, {}, kBlack, Argb(255, 187, 0, 0)},
        {0x04, 0, {9, 200, 0, 0}, {}, 0, Argb(8, 199, 0, 0)},
        {0x06, 0, {255, 200, 100, 50}, {128}, kBlack, Argb(255, 98, 49, 24)},
        {0x10, 0x00123456, {}, {}, 0, 0xFF123456},
        {0x11, kWhite, {}, {}, 0, Argb(255, 253, 253, 253)},
        {0x12, kWhite, {}, {128}, 0, Argb(126, 253, 253, 253)},
        {0x12, kWhite, {}, {0}, Argb(255, 128, 128, 128), Argb(254, 127, 127, 127)},
        {0x13, kWhite, {}, {64}, 0, Argb(62, 255, 255, 255)},
        {0x16, kWhite, {}, {255, 128, 128, 128}, 0, Argb(255, 126, 126, 126)},
        {0x18, Argb(8, 64, 96, 128), {}, {}, Argb(128, 16, 32, 48), Argb(128, 16, 32, 48)},
        {0x18, Argb(9, 64, 96, 128), {}, {}, Argb(128, 16, 32, 48), Argb(132, 18, 35, 52)},
        {0x18, Argb(239, 64, 96, 128), {}, {}, Argb(128, 16, 32, 48), Argb(247, 61, 92, 124)},
        {0x1A, Argb(32, 192, 128, 64), {}, {5, 200, 100, 50}, Argb(0, 17, 34, 51), 0},
        {0x1F, Argb(128, 255, 255, 255), {}, {128}, kBlack, Argb(255, 62, 62, 62)},
        {0x24, 0, {240}, {}, kWhite, Argb(255, 253, 253, 253)},
        {0x33, kWhite, {}, {}, 0, Argb(255, 251, 251, 251)},
        {0x38, Argb(239, 64, 96, 128), {}, {}, Argb(128, 16, 32, 48), Argb(255, 60, 91, 122)},
        {0x3E, kWhite, {}, {128}, kWhite, Argb(255, 252, 252, 252)},
        {0x44, 0, {9}, {}, 0xFFFF, Rgb565(30, 61, 30)},
        {0x50, Argb(255, 18, 52, 86), {}, {}, 0, Rgb565(2, 13, 10)},
        {0x58, Argb(128, 255, 0, 0), {}, {}, 0xFFFF, Rgb565(29, 29, 14)},
        {0x5B, kWhite, {}, {64}, 0, Rgb565(7, 15, 7)},
        {0x64, 0, {8}, {}, 0xFFFF, 0xFFFF},
        {0x78, Argb(128, 255, 0, 0), {}, {}, 0xFFFF, Rgb555(29, 14, 14)},
        {0x7A, kWhite, {}, {128, 255, 128, 0}, 0, Rgb555(15, 7, 0)},
    };
    for (const auto& c : cases) {
        const auto corner = [&](int32_t x, int32_t y) {
            const auto [a, r, g, b] = c.vertex;
            return TriRaster_Vertex{
                x,        y,       int32_t(a << 16), int32_t(r << 16), int32_t(g << 16), int32_t(b << 16),
                kOne / 2, kOne / 2};
        };
        Pixels pixel{c.before};
        Draw(c.slot, {corner(0, 0), corner(kOne, 0), corner(0, kOne)}, pixel, 1, {&c.texel, 1, 1}, c.global);
        EXPECT_EQ(pixel[0], c.after) << "case " << &c - cases;
    }
}

TEST(TriRasterFillers, LeaveNoDotsOnATransparentEdge) {
    constexpr int kSize = 24;
    constexpr uint32_t kBlack = 0xFF000000;
    const uint32_t white = 0xFFFFFFFF;
    const auto corner = [](int x, int y, int alpha) {
        return TriRaster_Vertex{x * kOne, y * kOne, alpha * kOne, 255 * kOne, 255 * kOne, 255 * kOne};
    };
    for (const unsigned slot : {0x24, 0x34, 0x3C}) {
        for (int rise = 2; rise <= 5; ++rise) {
            // Alpha is 0 all along the lower left edge, where rounding can take it just below.
            Pixels pixels(kSize * kSize, kBlack);
            const TriRaster_Triangle triangle{corner(4, 0, 255), corner(0, 3, 0), corner(4, 3 + 4 * rise, 0)};
            Draw(slot, triangle, pixels, kSize, {&white, 1, 1}, {});
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(pixels[(3 + x * rise) * kSize + x], kBlack) << "rise " << rise;
        }
    }
}

}  // namespace
}  // namespace Lark
