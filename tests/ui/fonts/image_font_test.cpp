#include <random>
#include <thread>

#include "base/pak/pak_interface.h"
#include "base/pak/pak_writer.h"
#include "base/text.h"
#include "ui/fonts/font_fixture.h"

namespace Lark {
namespace {

using BitmapFont = FontFixture;

// Created after the letters, and yet under all of them.
constexpr const char* kKernedWithShadow =
    "LayerSetKerningPairs Main ('AV') (-1);"
    "CreateLayerFrom Shadow Main; LayerSetOffset Shadow (1, 0); LayerSetBaseOrder Shadow -1;"
    "LayerSetColorMult Shadow 0xFF0000;";

TEST_F(BitmapFont, ALayeredKernedFontDrawsAtTwoScalesFromDiskAndArchiveInEveryEncoding) {
    const std::string ascii = std::string(kMainLayer) + kKernedWithShadow;
    const std::u16string text = Utf8ToWide(ascii) + u"LayerSetCharWidths Main ('€') (7)";
    const std::map<std::string, std::string> files = {
        {"fonts/ansi.txt", ascii + "LayerSetCharWidths Main ('\x80') (7)"},
        {"fonts/utf8.txt", "\xEF\xBB\xBF" + WideToUtf8(text)},
        {"fonts/utf16.txt",
         "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2)},
    };
    folder.Enter();
    PakWriter archive;
    archive.Add("packed/fonts/sheet.png", folder.Read("fonts/sheet.png"));
    for (const auto& [name, bytes] : files) {
        folder.Write(name, bytes);
        archive.Add("packed/" + name, bytes);
    }
    ASSERT_TRUE(GetPakInterface().AddPakFile(folder.Write("fonts.pak", archive.Bytes())));

    for (const std::string place : {"", "packed/"}) {
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(place + name);
            ImageFont font(host, place + name);
            EXPECT_EQ(font.StringWidthA("€"), 7);
            EXPECT_EQ(font.StringWidth(u"AVA"), 12);
            EXPECT_EQ(Drawn(font, u"AVA", 13), "WWWWWWRWWWWR.");
            font.SetScale(2);
            EXPECT_EQ(font.StringWidth(u"AVA"), 24);
            EXPECT_EQ(Drawn(font, u"AVA", 25), "WWWWWWWWWWWWRRWWWWWWWWRR.");
        }
    }
}

TEST_F(BitmapFont, TheWidestLayerAdvancesAndSpacingLiesOnlyBetweenCharacters) {
    ImageFont font =
        LoadMainAnd("LayerSetSpacing Main 2; CreateLayer Wide; LayerSetCharWidths Wide ('V') (4)");
    EXPECT_EQ(font.StringWidth(u""), 0);
    EXPECT_EQ(font.CharWidth(u'A'), 5);
    EXPECT_EQ(font.CharWidth(u'V'), 4);
    EXPECT_EQ(font.StringWidth(u"A?A"), 5 + 2 + 7);
    EXPECT_EQ(Drawn(font, u"A?A", 14), "WWWW.....WWWW.");
}

TEST_F(BitmapFont, SizeAndTagsChooseTheLayersAndTheMetricsFollowAtTheNextUse) {
    ImageFont font = LoadMainAnd(
        "SetDefaultPointSize 10; LayerSetAscentPadding Main 3; LayerSetLineSpacingOffset Main -2;"
        "CreateLayer Small; LayerPointRange Small 8 12; LayerSetHeight Small 20; LayerSetAscentPadding Small "
        "1;"
        "LayerSetLineSpacingOffset Small -1;"
        "CreateLayer Tall; LayerRequireTags Tall ('a', 'b'); LayerExcludeTags Tall ('c');"
        "LayerSetPointSize Tall 28; LayerSetAscent Tall 31");
    const auto metrics = [&] {
        return std::array{font.GetAscent(), font.GetHeight(), font.GetTopPadding(), font.GetLineGapAdjust()};
    };
    EXPECT_EQ(metrics(), (std::array{4, 20, 1, -1}));
    const std::unique_ptr<Font> copy = font.Duplicate();

    font.SetPointSize(14);
    EXPECT_EQ(font.GetHeight(), 20);
    EXPECT_TRUE(font.AddTag("A"));
    EXPECT_FALSE(font.AddTag("a"));
    font.CharWidth(u'A');
    EXPECT_EQ(metrics(), (std::array{4, 4, 3, -2}));

    const auto preparedAscent = [&] { return font.Prepare(), font.GetAscent(); };
    font.AddTag("b");
    EXPECT_EQ(preparedAscent(), 15);  // Half size, from a layer that has no picture to scale.
    font.AddTag("c");
    EXPECT_EQ(preparedAscent(), 4);
    EXPECT_TRUE(font.RemoveTag("C"));
    EXPECT_FALSE(font.RemoveTag("C"));
    EXPECT_EQ(preparedAscent(), 15);
    EXPECT_EQ(copy->GetHeight(), 20);
}

TEST_F(BitmapFont, LayersShadeAndOrderTheirGlyphs) {
    ImageFont added = LoadMainAnd("LayerSetColorAdd Main (1.0, 0, 0, 0)");
    EXPECT_EQ(Drawn(added, u"V", 3, Color(0, 255, 0)), "YY.");

    ImageFont ordered = LoadMainAnd(
        "CreateLayerFrom Blue Main; LayerSetColorMult Blue 0x0000FF; LayerSetCharOrders Main ('V') (1000)");
    EXPECT_EQ(Drawn(ordered, u"AV", 8), "BBBB.WW.");
}

TEST_F(BitmapFont, ReportsItsPiecesStopsAtTheQueuesEndAndLeavesTheContextAlone) {
    ImageFont font = LoadMainAnd("LayerSetDrawMode Main 1; LayerSetCharOffsets Main ('V') ((1, 2))");
    Graphics g;
    g.SetColor(Color(1, 2, 3));
    std::vector<Rect> areas;
    EXPECT_EQ(font.DrawStringLayered(&g, 10, 20, u"AV", Color::White, &areas), 8);
    EXPECT_THAT(areas, testing::ElementsAre(Rect(10, 16, 4, 4), Rect(16, 18, 2, 4)));
    EXPECT_EQ(g.GetColor(), Color(1, 2, 3));
    EXPECT_EQ(g.GetDrawMode(), DrawMode::Normal);
    EXPECT_FALSE(g.GetTintImages());

    EXPECT_EQ(font.DrawStringLayered(&g, 0, 0, std::u16string(5000, u'A'), Color::White, &areas), 4096 * 5);
    EXPECT_EQ(areas.size(), 4096u);
}

TEST_F(BitmapFont, AbsurdScalesDrawNothing) {
    ImageFont font = LoadMainAnd("");
    for (const double scale : {0.0, -3.0, 1e12, std::nan("")}) {
        font.SetScale(scale);
        EXPECT_EQ(Drawn(font, u"AV", 4), "....") << scale;
    }
}

// Glyphs of mottled, partly transparent pixels, of several sizes, except for A, which has only two colours
// (so that a picture of A alone takes a palette), under a kerned, shifted and tinted shadow.
constexpr const char* kMottledFont =
    "Define Chars ('A', 'B', 'C', 'D', 'E');\n"
    "CreateLayer Main; LayerSetImage Main 'mottled'; LayerSetAscent Main 12;\n"
    "LayerSetCharWidths Main Chars (7, 10, 6, 12, 9);\n"
    "LayerSetImageMap Main Chars ((0,0,6,10), (6,0,9,12), (15,0,5,7), (20,0,11,12), (31,0,9,8));\n"
    "LayerSetCharOffsets Main ('C') ((1, 3)); LayerSetKerningPairs Main ('DC', 'BA') (-2, 1);\n"
    "CreateLayerFrom Shadow Main; LayerSetOffset Shadow (2, -1); LayerSetBaseOrder Shadow -1;\n"
    "LayerSetColorMult Shadow 0x60A0FF;\n";

TEST_F(BitmapFont, AFontScaledForItsTextDrawsItAsTheWholeScaledSheetDoes) {
    constexpr int kSheetWidth = 40;
    constexpr int kSheetHeight = 12;
    std::mt19937 random(7);
    ImageLib::Image sheet{kSheetWidth, kSheetHeight, std::vector<uint32_t>(kSheetWidth * kSheetHeight)};
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            const uint32_t twoTone = (x + y) % 2 == 0 ? 0xFFFFFFFF : 0x80FF8000;
            sheet.pixels[y * kSheetWidth + x] = x < 6 ? twoTone : static_cast<uint32_t>(random());
        }
    }
    ImageLib::WritePNGImage(folder.Write("fonts/mottled.png", ""), sheet);
    const ImageFont loaded = Load(kMottledFont);

    constexpr uint32_t kGround = 0xFF203040;
    const auto draw = [&](ImageFont& font, std::u16string_view text) {
        MemoryImage image;
        image.Create(150, 60);
        Graphics g(&image);
        g.SetColor(Color(kGround));
        g.FillRect(image.GetRect());
        font.DrawString(&g, 3, 40, text, Color(230, 200, 120), image.GetRect());
        return std::vector<uint32_t>(image.GetBits(), image.GetBits() + image.PixelCount());
    };
    for (const double scale : {0.45, 0.7, 0.93, 1.6, 2.5}) {
        for (const std::u16string text : {u"A", u"BAD", u"EDCBA", u"CC?E"}) {
            SCOPED_TRACE(testing::Message() << scale << " " << WideToUtf8(text));
            ImageFont whole = loaded;
            whole.SetScale(scale);
            ImageFont own = loaded;
            own.SetScale(scale);
            own.LimitGlyphs(text);

            EXPECT_EQ(own.StringWidth(text), whole.StringWidth(text));
            const std::vector<uint32_t> expected = draw(whole, text);
            EXPECT_TRUE(std::ranges::any_of(expected, [](uint32_t pixel) { return pixel != kGround; }));
            const std::vector<uint32_t> drawn = draw(own, text);
            EXPECT_EQ(std::ranges::mismatch(drawn, expected).in1 - drawn.begin(), std::ssize(drawn));
            // The glyphs of the other characters were not scaled.
            std::u16string others = u"ABCDE";
            std::erase_if(others,
                          [&](char16_t character) { return text.find(character) != std::u16string::npos; });
            const std::vector<uint32_t> drawnOthers = draw(own, others);
            EXPECT_TRUE(std::ranges::all_of(drawnOthers, [](uint32_t pixel) { return pixel == kGround; }));
        }
    }
}

TEST_F(BitmapFont, AThreadLoadsDrawsAndFreesFontsWhileAnotherDraws) {
    ImageFont shared = LoadMainAnd(kKernedWithShadow);
    const ImageFont original = shared;
    const std::string blockPath = test::WriteBlockFont(folder);
    const auto work = [&](ImageFont& font) {
        for (char16_t unknown = 0x100; unknown < 0x180; ++unknown) {
            ImageFont scaled = original;
            scaled.SetScale(2);
            EXPECT_EQ(Drawn(scaled, u"V", 7), "WWWWRR.");
            EXPECT_EQ(Drawn(font, std::u16string{u'V', unknown}, 4), "WWR.");
            ImageFont loaded(host, blockPath);
            EXPECT_EQ(Drawn(loaded, u"a b", 23), "WWWWWW..........WWWWWW.");
            host.images.Clean();
        }
    };
    const std::jthread preloader([&, copy = shared]() mutable { work(copy); });
    work(shared);
}

}  // namespace
}  // namespace Lark
