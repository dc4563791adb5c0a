// The vectorised loops against plain statements of their rules, one channel at a time.
#include <gtest/gtest.h>

#include "display/graphics.h"
#include "support/pictures.h"

namespace Lark {
namespace {

constexpr int kWidth = 301;
constexpr int kHeight = 9;
enum Channel { kBlue, kGreen, kRed };

/// One channel of the destination, the source and the colour, with their alphas.
struct Inputs {
    Channel channel;
    int d, dA, s, sA, c, cA;
};
struct Output {
    int value, alpha;
};
using Rule = std::function<Output(const Inputs&)>;

int ByteOf(uint32_t pixel, int index) {
    return pixel >> 8 * index & 0xFF;
}

uint32_t ApplyRule(uint32_t dest, const Color& color, const std::function<Output(Inputs)>& rule) {
    uint32_t pixel = 0;
    for (const Channel channel : {kBlue, kGreen, kRed}) {
        const Output out = rule({.channel = channel,
                                 .d = ByteOf(dest, channel),
                                 .dA = ByteOf(dest, 3),
                                 .c = ByteOf(color.ToInt(), channel),
                                 .cA = color.alpha});
        pixel |= out.alpha << 24 | out.value << 8 * channel;
    }
    return pixel;
}

Output Over(const Inputs& in, int a, const std::function<int(int w)>& mix) {
    if (a == 0) return {in.d, in.dA};
    const int newA = in.dA + (255 - in.dA) * a / 255;
    return {mix(255 * a / newA), newA};
}

int Packed(const Inputs& in, int s, int w) {
    return in.channel == kBlue ? in.d * (256 - w) / 256 + s * w / 256 : (in.d * (256 - w) + s * w) / 256;
}

Output Add(const Inputs& in, int x) {
    return {std::min(in.d + x, 255), in.dA};
}

Output WhiteOver(const Inputs& in) {
    return Over(in, in.sA, [&](int w) { return Packed(in, in.s, w); });
}

Output AddWithAlpha(const Inputs& in) {
    return Add(in, in.s * in.sA / 256);
}

constexpr Color kTint{200, 90, 250, 180};
constexpr uint32_t kOpaque = 0xFF000000;

enum class Operation { Fill, Blit, Stretch };

struct Case {
    const char* name;
    Operation operation;
    DrawMode mode;
    Color color;
    Rule rule;
    uint32_t sourceBits = 0;
    uint32_t destBits = 0;
    /// Every texel is drawn, so the source's runs are not wanted.
    bool needsNoRuns = false;
};

const std::vector<Case> kCases{
    {"fill, which ignores the mode", Operation::Fill, DrawMode::Additive, kTint,
     [](auto& in) { return Over(in, in.cA, [&](int w) { return (in.d * (256 - w) + in.c * w) / 256; }); }},
    {"onto opaque", Operation::Blit, DrawMode::Normal, Color::White,
     [](auto& in) {
         return Output{in.sA == 255 ? in.s : Packed(in, in.s, in.sA), 255};
     },
     0, kOpaque},
    {"opaque onto opaque", Operation::Blit, DrawMode::Normal, Color::White,
     [](auto& in) {
         return Output{in.s, 255};
     },
     kOpaque, kOpaque, true},
    {"white", Operation::Blit, DrawMode::Normal, Color::White, WhiteOver},
    {"white, opaque source", Operation::Blit, DrawMode::Normal, Color::White, WhiteOver, kOpaque},
    {"grey",
     Operation::Blit,
     DrawMode::Normal,
     {150, 150, 150, 220},
     [](auto& in) {
         return Over(in, in.sA * in.cA / 255, [&](int w) {
             return in.channel == kGreen ? (in.s * w * in.c + 256 * in.d * (256 - w)) / 65536
                                         : Packed(in, in.s * in.c / 256, w);
         });
     }},
    {"coloured", Operation::Blit, DrawMode::Normal, kTint,
     [](auto& in) {
         return Over(in, in.sA * in.cA / 255, [&](int w) {
             return in.channel == kBlue ? in.s * w * in.c / 65536 + in.d * (256 - w) / 256
                                        : (in.s * w * in.c + 256 * in.d * (256 - w)) / 65536;
         });
     }},
    {"additive", Operation::Blit, DrawMode::Additive, Color::White, AddWithAlpha},
    {"additive, opaque source", Operation::Blit, DrawMode::Additive, Color::White,
     [](auto& in) { return Add(in, in.s); }, kOpaque},
    {"additive coloured", Operation::Blit, DrawMode::Additive, kTint,
     [](auto& in) {
         const int lit = in.s * (in.cA * in.c / 255);
         return Add(in, in.channel == kBlue ? lit / 256 * in.sA / 256 : lit * in.sA / 65536);
     }},
    {"additive coloured, opaque source", Operation::Blit, DrawMode::Additive, kTint,
     [](auto& in) { return Add(in, in.s * (in.cA * in.c / 255) / 256); }, kOpaque},
    {"stretch", Operation::Stretch, DrawMode::Normal, Color::White, WhiteOver},
    {"stretch coloured", Operation::Stretch, DrawMode::Normal, kTint,
     [](auto& in) {
         return Over(in, in.sA * in.cA / 256,
                     [&](int w) { return in.s * in.c / 256 * w / 256 + in.d * (256 - w) / 256; });
     }},
    {"stretch additive", Operation::Stretch, DrawMode::Additive, Color::White, AddWithAlpha},
    {"stretch additive coloured", Operation::Stretch, DrawMode::Additive, kTint,
     [](auto& in) { return Add(in, in.s * in.c / 256 * (in.sA * in.cA / 256) / 256); }},
};

/// Noise, with long opaque, transparent and translucent runs in the first rows.
std::vector<uint32_t> SourcePixels(bool fewColors) {
    std::vector<uint32_t> pixels = test::RandomPixels(kWidth * kHeight, 1);
    if (fewColors) {
        for (size_t i = 80; i < pixels.size(); ++i) pixels[i] = pixels[pixels[i] % 80];
    }
    for (int x = 5; x < 290; ++x) {
        pixels[x] |= kOpaque;
        pixels[kWidth + x] &= ~kOpaque;
        pixels[2 * kWidth + x] = 0x80C08040;
    }
    return pixels;
}

Graphics ContextFor(Image& image, DrawMode mode, const Color& color) {
    Graphics g(&image);
    g.SetDrawMode(mode);
    g.SetColor(color);
    g.SetTintImages(true);
    return g;
}

class Blending : public testing::TestWithParam<bool> {
protected:
    std::unique_ptr<MemoryImage> MakeSource(std::span<const uint32_t> texels) const {
        auto source = test::ImageOf(kWidth, texels);
        EXPECT_EQ(source->ConvertToPalette(), GetParam());
        return source;
    }
};

TEST_P(Blending, FillsBlitsAndStretchesFollowTheirRules) {
    for (const Case& c : kCases) {
        std::vector<uint32_t> texels = SourcePixels(GetParam());
        std::vector<uint32_t> pixels = test::RandomPixels(texels.size(), 2);
        for (uint32_t& texel : texels) texel |= c.sourceBits;
        for (uint32_t& pixel : pixels) pixel |= c.destBits;
        const auto source = MakeSource(texels);
        const auto dest = test::ImageOf(kWidth, pixels);

        Graphics g = ContextFor(*dest, c.mode, c.color);
        if (c.operation == Operation::Fill) g.FillRect(dest->GetRect());
        if (c.operation == Operation::Blit) g.DrawImage(source.get(), 0, 0);
        if (c.operation == Operation::Stretch) g.DrawImage(source.get(), 0, 0, kWidth, kHeight);

        for (size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = ApplyRule(pixels[i], c.color, [&](Inputs in) {
                in.s = ByteOf(texels[i], in.channel);
                in.sA = ByteOf(texels[i], 3);
                return c.rule(in);
            });
        }
        EXPECT_TRUE(test::SamePicture(*dest, *test::ImageOf(kWidth, pixels))) << c.name;
        EXPECT_EQ(source->HasPalette(), GetParam()) << c.name;
        if (c.needsNoRuns) {
            EXPECT_FALSE(source->HasAlphaRuns()) << c.name;
        }
    }
}

// A picture that is not opaque may have rows that are, which blend by the same rule.
TEST(Blending, RowsThatAreOpaqueInAPictureThatIsNotFollowTheRule) {
    const std::vector<uint32_t> texels = SourcePixels(false);
    std::vector<uint32_t> pixels = test::RandomPixels(texels.size(), 4);
    for (size_t i = kWidth; i < pixels.size(); ++i) pixels[i] |= kOpaque;
    const auto source = test::ImageOf(kWidth, texels);
    const auto dest = test::ImageOf(kWidth, pixels);
    ASSERT_TRUE(dest->hasAlpha);
    Graphics(dest.get()).DrawImage(source.get(), 0, 0);

    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = ApplyRule(pixels[i], Color::White, [&](Inputs in) {
            in.s = ByteOf(texels[i], in.channel);
            in.sA = ByteOf(texels[i], 3);
            return WhiteOver(in);
        });
    }
    EXPECT_TRUE(test::SamePicture(*dest, *test::ImageOf(kWidth, pixels)));
}

/// The sample a quarter of a texel to the right of `corner` and half a texel below it.
Output BlendSample(const Inputs& in, const uint32_t* corner, DrawMode mode, bool white) {
    constexpr int64_t kRight = 0x4001, kBelow = 0x8001;
    int a = 0;
    int sum = 0;
    for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) {
            const uint32_t texel = corner[dy * kWidth + dx];
            const int64_t weight = (dx ? kRight : 65536 - kRight) * (dy ? kBelow : 65536 - kBelow) / 65536;
            int share = static_cast<int>(weight * ByteOf(texel, 3) / 65536);
            if (mode == DrawMode::Normal && !white) share = share * in.cA / 256;
            a += share;
            sum += ByteOf(texel, in.channel) * share;
        }
    }
    if (a == 0) return {in.d, in.dA};
    int p = sum / 256;
    if (mode == DrawMode::Additive) {
        const int light = in.cA * in.c / 255;
        return Add(in, white ? p : in.channel == kRed ? p * light / 256 : sum * light / 65536);
    }
    if (!white) p = in.channel == kRed ? sum * (in.c + 1) / 65536 : p * (in.c + 1) / 256;
    if (a > 250) return {p, 255};
    const int covered = 256 - (256 - in.dA) * (256 - a) / 256;
    return {(256 * p + in.d * in.dA / 256 * (256 - a)) / covered, covered - 1};
}

TEST_P(Blending, BilinearSamplesFollowTheirRules) {
    const std::vector<uint32_t> texels = SourcePixels(GetParam());
    const auto source = MakeSource(texels);
    for (const DrawMode mode : {DrawMode::Normal, DrawMode::Additive}) {
        for (const Color& color : {Color::White, kTint}) {
            std::vector<uint32_t> pixels = test::RandomPixels(texels.size(), 3);
            const auto dest = test::ImageOf(kWidth, pixels);
            ContextFor(*dest, mode, color).DrawImageSubpixel(source.get(), -0.25f, -0.5f);

            for (int y = 0; y < kHeight - 1; ++y) {
                for (int i = y * kWidth; i < (y + 1) * kWidth - 1; ++i) {
                    pixels[i] = ApplyRule(pixels[i], color, [&](const Inputs& in) {
                        return BlendSample(in, &texels[i], mode, color == Color::White);
                    });
                }
            }
            EXPECT_TRUE(test::SamePicture(*dest, *test::ImageOf(kWidth, pixels)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Source, Blending, testing::Bool(),
                         [](const auto& info) { return info.param ? "Palette" : "Pixels"; });

}  // namespace
}  // namespace Lark
