#include "display/triraster/tri_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"
#include "display/memory_image.h"
#include "display/triraster/clipping.h"

namespace Lark {
namespace {

using Strip = std::vector<TexturedVertex>;

struct Canvas {
    static constexpr int kSize = 16;

    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize);
    Rect clip{0, 0, kSize, kSize};
    Color color = Color::White;
    PixelFormatCode format = PixelFormatCode::Argb8888;

    void Draw(const Strip& strip, MemoryImage* texture = nullptr, bool bilinear = false) {
        TriRaster_DrawTriangles(clip, color, strip, texture, pixels.data(), kSize * 4, format, bilinear,
                                !texture);
    }

    uint32_t At(int x, int y) const { return pixels[y * kSize + x]; }

    void ExpectEverywhere(auto expected) const {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) ASSERT_EQ(At(x, y), expected(x, y)) << x << ", " << y;
        }
    }
};

Strip Square(float from, float to, uint32_t color = 0xFFFFFFFF) {
    return {
        {from, from, 0, 0, color}, {to, from, 1, 0, color}, {from, to, 0, 1, color}, {to, to, 1, 1, color}};
}

void Paint(MemoryImage& image, int size, auto texel) {
    image.Create(size, size);
    uint32_t* bits = image.GetBits();
    for (int i = 0; i < size * size; ++i) bits[i] = texel(i % size, i / size);
    image.MarkBitsChanged();
}

TEST(TriRaster, CopiesTexelsAndLeavesTheRightAndBottomEdges) {
    const auto texel = [](int x, int y) { return 0xFF000000 | y << 8 | x; };
    MemoryImage texture;
    Paint(texture, 8, texel);

    Canvas canvas;
    canvas.Draw({{0, 0, 0, 0, 0}, {8, 0, 1, 0, 0}, {0, 8, 0, 1, 0}}, &texture);
    canvas.ExpectEverywhere([&](int x, int y) { return x + y < 8 ? texel(x, y) : 0; });

    Canvas clipped;
    clipped.clip = Rect(2, 3, 5, 4);
    clipped.Draw(Square(-0.5f, 7.5f), &texture);
    clipped.ExpectEverywhere(
        [&](int x, int y) { return x >= 2 && x < 6 && y >= 3 && y < 6 ? texel(x, y) : 0; });
}

TEST(TriRaster, BlendsEachPixelOfAClippedStripOnceWithTheGlobalColourOnce) {
    Canvas canvas;
    canvas.format = PixelFormatCode::Rgb888;
    canvas.clip = Rect(0, 0, 10, 10);
    canvas.color = Color(255, 255, 255, 128);
    canvas.Draw({{-12, 4, 0, 0, ~0u}, {4, -12, 0, 0, ~0u}, {4, 20, 0, 0, ~0u}, {20, 4, 0, 0, ~0u}});
    canvas.ExpectEverywhere([](int x, int y) { return x < 9 && y < 9 ? 0xFF7E7E7E : 0; });
}

TEST(TriRaster, ChoosesTheFillerByTextureColourAndFormat) {
    const struct {
        uint32_t texel;
        int alpha;
        bool bilinear;
        PixelFormatCode format;
        uint32_t inside, outsideTexture;
    } cases[] = {
        {0xFFFFFFFF, 255, false, PixelFormatCode::Argb8888, 0xFFFFFFFF, 0xFF000000},
        {0xFFFFFFFF, 254, false, PixelFormatCode::Argb8888, 0xFFFEFEFE, 0xFF000000},
        {0xFFFFFFFF, 255, true, PixelFormatCode::Argb8888, 0xFFFDFDFD, 0},
        {0x00FFFFFF, 255, false, PixelFormatCode::Argb8888, 0, 0},
        {0x80FF8000, 255, false, PixelFormatCode{0x1234}, 0x7FFE8000, 0},
        {0x80FF8000, 255, false, PixelFormatCode::Rgb888, 0xFF7F4000, 0},
        {0xFFFF0000, 255, false, PixelFormatCode::Rgb565, 0xF800F800, 0},
        {0xFFFF0000, 255, false, PixelFormatCode::Rgb555, 0x7C007C00, 0},
    };
    for (const auto& c : cases) {
        MemoryImage texture;
        Paint(texture, 4, [&](int, int) { return c.texel; });
        Strip twiceTheTexture = Square(-0.5f, 7.5f);
        for (TexturedVertex& vertex : twiceTheTexture) vertex.u *= 2, vertex.v *= 2;

        Canvas canvas;
        canvas.color.alpha = c.alpha;
        canvas.format = c.format;
        canvas.Draw(twiceTheTexture, &texture, c.bilinear);
        EXPECT_EQ(canvas.At(1, 1), c.inside) << "case " << &c - cases;
        EXPECT_EQ(canvas.At(1, 6), c.outsideTexture) << "case " << &c - cases;
    }
}

TEST(TriRaster, DrawsNothingWithoutATriangleOrRoomForOne) {
    Canvas canvas;
    canvas.Draw({});
    canvas.Draw({{0, 0, 0, 0, ~0u}, {9, 9, 0, 0, ~0u}});
    canvas.Draw({{0, 0, 0, 0, ~0u}, {4, 4, 0, 0, ~0u}, {8, 8, 0, 0, ~0u}});
    canvas.Draw(Square(0.5f, 0.6f));
    canvas.Draw(Square(20, 30));
    canvas.clip = Rect(4, 4, 0, 8);
    canvas.Draw(Square(0, 16));
    canvas.ExpectEverywhere([](int, int) { return 0u; });
}

TEST(TriRaster, KeepsSliversAndWildCoordinatesInsideTheClip) {
    using Limits = std::numeric_limits<float>;
    std::mt19937 random(1);
    const auto coordinate = [&]() -> float {
        constexpr float kWild[] = {
            1e5f, -3e7f, 1e12f, -Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
        if (random() % 6 == 0) return kWild[random() % 6];
        return static_cast<float>(random() % 16) + (static_cast<float>(random() % 5) - 2) / 65536;
    };
    MemoryImage texture;
    Paint(texture, 4, [](int, int) { return 0xFFFFFFFF; });

    Canvas canvas;
    canvas.clip = Rect(3, 4, 9, 7);
    for (int round = 0; round < 50000; ++round) {
        Strip strip(3);
        for (TexturedVertex& vertex : strip)
            vertex = {coordinate(), coordinate(), coordinate(), coordinate(), ~0u};
        canvas.Draw(strip, round % 3 ? &texture : nullptr, round % 2);
    }
    canvas.ExpectEverywhere(
        [&](int x, int y) { return x >= 3 && x < 12 && y >= 4 && y < 11 ? canvas.At(x, y) : 0; });
}

TEST(TriRasterClipping, CutsACornerAndInterpolatesAlongTheEdges) {
    const TexturedTriangle triangle{
        {{-10, -10, 0, 0, 0x00FF0000}, {50, 5, 1, 0, 0x6400FF0A}, {5, 50, 0, 1, 0}}};
    const triraster::Polygon polygon = TriRaster_ClipPolygon(triangle, {0, 99, 0, 99});
    ASSERT_EQ(polygon.Vertices().size(), 5u);

    const TexturedVertex& first = polygon.Vertices()[0];
    EXPECT_NEAR(first.x, 30, 1e-4);
    EXPECT_NEAR(first.y, 0, 1e-4);
    EXPECT_NEAR(first.u, 2.0 / 3, 1e-4);
    // Cut twice, at a sixth of the edge and at three fifths of the rest, and rounded down each time.
    EXPECT_EQ(first.color, 0x4254A906u);

    EXPECT_EQ(TriRaster_ClipPolygon(triangle, {-10, 50, -10, 50}).Vertices().size(), 3u);
}

}  // namespace
}  // namespace Lark
