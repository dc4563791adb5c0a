// The fast loops against the same rules worked out one channel at a time.
#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <set>

#include "display/graphics.h"
#include "test_display.h"

namespace Lark {
namespace {

constexpr int kWidth = 333;  // Longer than the longest run, and no multiple of a vector's length.
constexpr int kHeight = 6;

/// What a rule knows about one channel of one pixel.
struct Terms {
    int bits;
    int under;  ///< In the channel's own bits.
    int level;  ///< The source's, 0..255.
    int alpha;  ///< The source's.
    int tint;
    int tintAlpha;

    [[nodiscard]] int Max() const { return (1 << bits) - 1; }
    [[nodiscard]] int Texel() const { return level * (alpha + 1) / 256 >> (8 - bits); }
    [[nodiscard]] int Tint() const { return tint * tintAlpha / 255; }
    [[nodiscard]] int TintedAlpha() const { return alpha * tintAlpha / 255; }
    [[nodiscard]] int Kept() const { return TintedAlpha() == 255 ? 0 : 256 - TintedAlpha(); }
    /// 16-bit surfaces keep five bits of some weights.
    [[nodiscard]] int Coarse(int weight) const { return bits == 8 ? weight : weight & ~7; }
};
using Rule = std::function<int(const Terms&)>;

int Over(const Terms& t) {
    return t.Texel() + t.under * t.Coarse(256 - t.alpha) / 256;
}
int OverGrey(const Terms& t) {
    return (t.Texel() * t.Coarse(t.Tint()) + t.under * t.Coarse(t.Kept())) / 256;
}
int OverTinted(const Terms& t) {
    return (t.Texel() * t.Tint() + t.under * t.Kept()) / 256;
}
int Add(const Terms& t) {
    return std::min(t.under + t.Texel(), t.Max());
}
int AddTinted(const Terms& t) {
    return std::min(t.under + t.Texel() * t.Tint() / 256, t.Max());
}

class SurfaceDrawing : public testing::TestWithParam<int> {
protected:
    /// Runs of all lengths that are transparent, opaque or neither, in at most 256 colours.
    std::vector<uint32_t> Sprite() {
        std::vector<uint32_t> colours(80);
        for (uint32_t& colour : colours) colour = random();
        std::vector<uint32_t> pixels;
        while (pixels.size() < kWidth * kHeight) {
            const int kind = random() % 3;
            for (int left = 1 << random() % 9; left > 0; --left) {
                const uint32_t colour = colours[random() % colours.size()];
                pixels.push_back(kind == 0 ? colour & 0xFFFFFF : kind == 1 ? colour | 0xFF000000 : colour);
            }
        }
        pixels.resize(kWidth * kHeight);
        return pixels;
    }

    /// Draws over noise, and checks every channel. `sourceColumn` maps the screen's columns to the sprite's.
    void Check(const char* name, const Color& color, const Rule& rule, const std::function<void()>& draw,
               const std::function<int(int)>& sourceColumn = std::identity()) {
        std::vector<uint32_t> noise(kWidth * kHeight);
        for (uint32_t& pixel : noise) pixel = random() | 0xFF000000;
        Graphics(&screen).DrawImage(test.MakeImage(kWidth, kHeight, noise).get(), 0, 0);
        draw();

        const NativeDisplay& d = test.display;
        const int channels[3][4] = {{16, d.redShift, d.redBitCount, color.red},
                                    {8, d.greenShift, d.greenBitCount, color.green},
                                    {0, d.blueShift, d.blueBitCount, color.blue}};
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const int x = i % kWidth;
            const uint32_t texel = pixels[i - x + sourceColumn(x)];
            uint32_t expected = 0;
            for (const auto& [place, shift, bits, tint] : channels) {
                const auto level = [place = place](uint32_t argb) {
                    return static_cast<int>(argb >> place & 0xFF);
                };
                const int alpha = static_cast<int>(texel >> 24);
                expected |=
                    rule({bits, level(noise[i]) >> (8 - bits), level(texel), alpha, tint, color.alpha})
                    << shift;
            }
            ASSERT_EQ(test.Stored(x, i / kWidth), expected) << name << " at " << i;
        }
    }

    std::set<std::pair<int, int>> LitPixels() {
        std::set<std::pair<int, int>> lit;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (test.Stored(i % kWidth, i / kWidth) != 0) lit.emplace(i % kWidth, i / kWidth);
        }
        return lit;
    }

    std::mt19937 random{7};
    TestDisplay test{GetParam(), kWidth, kHeight};
    DDImage& screen = test.Start();
    const Rect all = screen.GetRect();
    std::vector<uint32_t> pixels = Sprite();
    std::unique_ptr<DDImage> sprite = test.MakeImage(kWidth, kHeight, pixels);
};

INSTANTIATE_TEST_SUITE_P(Depth, SurfaceDrawing, testing::Values(32, 16, 15));

TEST_P(SurfaceDrawing, Blits) {
    const struct {
        const char* name;
        Color color;
        DrawMode mode;
        Rule rule;
    } kCases[] = {
        {"plain", Color::White, DrawMode::Normal, Over},
        {"grey", {128, 128, 128}, DrawMode::Normal, OverGrey},
        {"faded", {255, 255, 255, 90}, DrawMode::Normal, OverGrey},
        {"tinted", {128, 128, 127}, DrawMode::Normal, OverTinted},
        {"tinted and faded", {250, 30, 140, 200}, DrawMode::Normal, OverTinted},
        {"added", Color::White, DrawMode::Additive, Add},
        {"added with a tint", {250, 30, 140, 200}, DrawMode::Additive, AddTinted},
    };
    for (const bool withPalette : {false, true}) {
        ASSERT_TRUE(!withPalette || sprite->ConvertToPalette());
        for (const auto& c : kCases) {
            Check(c.name, c.color, c.rule, [&] {
                for (const Rect part : {Rect(0, 0, 101, kHeight), Rect(101, 0, kWidth - 101, kHeight)}) {
                    screen.Blt(sprite.get(), part.x, 0, part, c.color, c.mode);
                }
            });
            Check(
                c.name, c.color, c.rule, [&] { screen.BltFlipped(sprite.get(), 0, 0, all, c.color, c.mode); },
                [](int x) { return kWidth - 1 - x; });
        }
        EXPECT_EQ(sprite->HasPalette(), withPalette);
    }
}

// Every texel of an opaque sprite is drawn, so it is blended row by row with no runs to skip by.
TEST_P(SurfaceDrawing, AnOpaqueSpriteIsBlendedWithoutRuns) {
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000;
    sprite = test.MakeImage(kWidth, kHeight, pixels);
    const struct {
        const char* name;
        Color color;
        Rule rule;
    } kCases[] = {{"plain", Color::White, Over},
                  {"faded", {255, 255, 255, 90}, OverGrey},
                  {"tinted and faded", {250, 30, 140, 200}, OverTinted}};
    for (const auto& c : kCases) {
        Check(c.name, c.color, c.rule,
              [&] { screen.Blt(sprite.get(), 0, 0, all, c.color, DrawMode::Normal); });
    }
    EXPECT_FALSE(sprite->HasAlphaRuns());
}

TEST_P(SurfaceDrawing, AHintedSourceIsBlendedFromItsOwnPixels) {
    sprite->SetDrawHint(true);
    const auto rule = [](const Terms& t) {
        return t.under + (((t.level >> (8 - t.bits)) - t.under) * t.Coarse(t.alpha) >> 8);
    };
    Check("hinted", Color::White, rule,
          [&] { screen.Blt(sprite.get(), 0, 0, all, Color::White, DrawMode::Normal); });
    EXPECT_FALSE(sprite->HasDisplayPixels());
}

TEST_P(SurfaceDrawing, ClippedStretches) {
    const Rect doubled(-10, 0, 2 * kWidth, kHeight);
    const Color tint(250, 30, 140, 200);
    const auto exact = [](const Terms& t) { return t.Texel() + t.under * (256 - t.alpha) / 256; };
    const auto tinted = [](const Terms& t) { return t.TintedAlpha() == 0 ? t.under : OverTinted(t); };
    for (const auto& [color, mode, rule] :
         {std::tuple<Color, DrawMode, Rule>{Color::White, DrawMode::Normal, exact},
          {tint, DrawMode::Normal, tinted},
          {tint, DrawMode::Additive, AddTinted}}) {
        Check(
            "stretched", color, rule,
            [&, color = color, mode = mode] {
                screen.StretchBlt(sprite.get(), doubled, all, all, color, mode, true);
            },
            [](int x) { return (x + 10) / 2; });
        Check(
            "mirrored", color, rule,
            [&, color = color, mode = mode] {
                screen.StretchBltFlipped(sprite.get(), doubled, all, all, color, mode, true);
            },
            [](int x) { return (2 * kWidth - 11 - x) / 2; });
    }
}

TEST_P(SurfaceDrawing, Fills) {
    const auto check = [&](const Color& color, DrawMode mode, const Rule& rule) {
        Check("fill", color, rule, [&] { screen.FillRect(all, color, mode); });
    };
    check({255, 100, 0}, DrawMode::Normal,
          [](const Terms& t) { return t.Max() * (t.tint + (t.bits < 8)) / 256; });
    check({255, 100, 0, 0}, DrawMode::Normal, [](const Terms& t) { return t.under; });
    check({255, 101, 0, 128}, DrawMode::Normal, [](const Terms& t) {
        const bool narrow = t.bits < 8;
        return t.Max() * ((128 * t.tint + 127 + narrow) / 256 + 1) / 256 +
               (t.under * 128 + narrow * t.Max()) / 256;
    });
    check({255, 100, 0, 200}, DrawMode::Additive,
          [](const Terms& t) { return std::min(t.under + (t.Tint() >> (8 - t.bits)), t.Max()); });
}

TEST_P(SurfaceDrawing, Lines) {
    screen.DrawLine(6, 5, 2, 3, Color::White, DrawMode::Normal);
    screen.DrawLine(10.7, 1.2, 8.2, 1.2, Color::White, DrawMode::Normal);
    screen.DrawLine(0, 0, 5, 2, Color(255, 255, 255, 0), DrawMode::Normal);
    screen.DrawLine(20, 0, 21, 1, Color::White, DrawMode::Additive);
    const std::set<std::pair<int, int>> expected{{2, 3}, {3, 3}, {4, 4},  {5, 4},  {6, 5},
                                                 {8, 1}, {9, 1}, {10, 1}, {20, 0}, {21, 1}};
    EXPECT_EQ(LitPixels(), expected);
    EXPECT_EQ(test.Stored(20, 0), test.display.redMask | test.display.greenMask | test.display.blueMask);

    // Halfway between two rows, a smooth line lights both about half.
    screen.DrawLineSmooth(30, 0, 34, 2, Color::White, DrawMode::Normal);
    for (const int y : {0, 1}) EXPECT_NEAR(screen.GetBits()[y * kWidth + 31] & 0xFF, 120, 10);
}

TEST_P(SurfaceDrawing, RotationBlendsEachChannelWithItsTint) {
    const auto orange = test.MakeImage(6, 6, 0xFFF08040);
    const struct {
        Color color;
        DrawMode mode;
        Color expected;
    } kCases[] = {{Color::White, DrawMode::Normal, {240, 128, 64}},
                  {{128, 255, 0, 128}, DrawMode::Normal, {92, 96, 32}},
                  {{255, 128, 255}, DrawMode::Additive, {255, 128, 128}}};
    for (const auto& c : kCases) {
        screen.FillRect(all, {64, 64, 64}, DrawMode::Normal);
        screen.BltWithRotation(orange.get(), 0, 0, orange->GetRect(), all, c.color, c.mode, 0.5, 3, 3);
        const Color got(screen.GetBits()[3 * kWidth + 3]);
        const int tolerance = GetParam() == 32 ? 6 : 20;
        EXPECT_NEAR(got.red, c.expected.red, tolerance);
        EXPECT_NEAR(got.green, c.expected.green, tolerance);
        EXPECT_NEAR(got.blue, c.expected.blue, tolerance);
    }
}

}  // namespace
}  // namespace Lark
