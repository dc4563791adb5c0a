#include "ui/fonts/sys_font.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/ddraw/test_display.h"
#include "display/graphics.h"
#include "platform/system_font.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace Lark {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 80;
constexpr uint32_t kOrange = 0xFFFF8000;

/// The baseline lies at y = 50 of the image.
std::vector<uint32_t> DrawnOn(MemoryImage& image, Font& font, const Rect& clip) {
    Graphics g(&image);
    g.Translate(5, 10);
    font.DrawString(&g, 5, 40, u"Ho", Color(255, 128, 0, 7), clip);
    return test::PixelsOf(image);
}

std::vector<uint32_t> Drawn(Font& font) {
    return DrawnOn(*test::SolidImage(kWidth, kHeight, 0), font, {});
}

/// Blending onto an image may take one off each channel.
auto Is(uint32_t color) {
    return [color](uint32_t pixel) { return pixel <= color && ((color - pixel) & ~0x010101u) == 0; };
}

int LowestRowOf(const std::vector<uint32_t>& pixels, uint32_t color) {
    return static_cast<int>(pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), Is(color)) - 1) /
           kWidth;
}

TEST(SysFont, AnUnknownFaceFallsBackAndMeasuresWithoutKerning) {
    SysFont font("No Such Face", 24);
    EXPECT_GT(font.GetAscent(), 24);
    EXPECT_GT(font.GetDescent(), 0);
    EXPECT_EQ(font.GetLineSpacing(), font.GetHeight());
    EXPECT_EQ(font.StringWidth(u""), 0);
    EXPECT_EQ(font.StringWidth(u"AV"), font.CharWidth(u'A') + font.CharAdvanceKerned(u'V', u'A'));
    EXPECT_EQ(font.StringWidthA("é"), font.CharWidth(u'é'));
    EXPECT_GT(SysFont("No Such Face", 24, true).StringWidth(u"Wide"), font.StringWidth(u"Wide"));
}

TEST(SysFont, WithNoFontOnTheSystemTheOneThatTheGameInstallsDraws) {
    // The crash report's window was blank: text and buttons unlabelled.
    const test::TempFolder folder;
    const std::string configuration = folder.Write("fonts.conf", "<fontconfig></fontconfig>");
    const pid_t child = fork();
    if (child == 0) {
        setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
        FcInitReinitialize();
        FcPattern* any = FcPatternCreate();
        FcObjectSet* files = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, any, files);
        const bool noneFound = fonts == nullptr || fonts->nfont == 0;
        int covered = 0;
        for (const bool bold : {false, true}) {
            const auto font = platform::SystemFont::Open({"Tahoma", 17, bold});
            const platform::TextCoverage line = font->Render(u"Send report");
            covered += std::ranges::count_if(line.pixels, [](uint8_t pixel) { return pixel > 128; }) > 50;
        }
        _exit(!noneFound ? 2 : covered == 2 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "the system still has fonts";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the text covers nothing";
}

TEST(SysFont, StandsOnTheBaselineOpaqueInsideAndSoftAtTheEdges) {
    SysFont font("DejaVu Sans", 24);
    const std::vector<uint32_t> pixels = Drawn(font);
    EXPECT_EQ(LowestRowOf(pixels, kOrange), 49);
    EXPECT_TRUE(
        std::ranges::any_of(pixels, [](uint32_t pixel) { return pixel >> 24 > 50 && pixel >> 24 < 200; }));
    EXPECT_EQ(pixels.front(), 0u);

    SysFont underlined("DejaVu Sans", 24, false, false, true);
    EXPECT_GT(LowestRowOf(Drawn(underlined), kOrange), 49);
}

TEST(SysFont, OnTheScreenItLiesOnePixelLowerAndObeysTheGivenClip) {
    TestDisplay display(32, kWidth, kHeight);
    DDImage& screen = display.Start();
    SysFont font("DejaVu Sans", 24);
    EXPECT_EQ(LowestRowOf(DrawnOn(screen, font, {0, 0, kWidth, 45}), kOrange), 44);
    EXPECT_EQ(LowestRowOf(DrawnOn(screen, font, screen.GetRect()), kOrange), 50);
}

TEST(SysFont, ShadowAndDoubleStrikeAddInkAndAreNotDuplicated) {
    SysFont font("DejaVu Sans", 24);
    const std::vector<uint32_t> plain = Drawn(font);
    font.shadow = true;
    EXPECT_EQ(LowestRowOf(Drawn(font), 0xFF000000), 50);
    font.doubleStrike = true;
    EXPECT_GT(std::ranges::count_if(Drawn(font), Is(kOrange)), std::ranges::count_if(plain, Is(kOrange)));
    EXPECT_EQ(Drawn(*font.Duplicate()), plain);
}

}  // namespace
}  // namespace Lark
