#include <gmock/gmock.h>

#include "display/d3d/d3d_interface.h"
#include "display/d3d/d3d_tester.h"
#include "display/graphics.h"
#include "gallery/test_card.h"
#include "support/app_driver.h"
#include "support/pictures.h"
#include "support/video_card.h"
#include "ui/widgets/widget.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

using platform::TextureFormat;

class PaintingApp : public AppBase {
public:
    PaintingApp() {
        registryKey = "Test\\Painting";
        autoDetect3D = true;
        canvas.Resize(0, 0, width, height);
        widgetManager->AddWidget(&canvas);
    }
    ~PaintingApp() override { widgetManager->RemoveWidget(&canvas); }

    struct Canvas : Widget {
        void Draw(Graphics* g) override {
            g->SetColor(Color::Black);
            g->FillRect(GetRect());
            if (paint) paint(*g);
        }
        std::function<void(Graphics&)> paint;
    } canvas;
};

class Acceleration : public testing::Test {
protected:
    Acceleration() { card.PlugInto(driver.desktop); }

    void Launch() { app = &driver.Launch<PaintingApp>(); }

    std::unique_ptr<MemoryImage> Shown() {
        const ImageLib::Image frame = driver.Frame();
        return test::ImageOf(frame.width, frame.pixels);
    }

    std::unique_ptr<MemoryImage> Paint(std::function<void(Graphics&)> paint) {
        app->canvas.paint = std::move(paint);
        app->canvas.Invalidate();
        driver.Advance(50);
        return Shown();
    }

    std::string Setting(const std::string& key) {
        std::string text;
        app->ReadSettingString(key, text);
        return text;
    }

    test::VideoCard card;
    test::AppDriver driver;
    PaintingApp* app = nullptr;
};

std::unique_ptr<MemoryImage> OpaqueNoise(int width, int height) {
    std::vector<uint32_t> pixels = test::RandomPixels(width * height, 1);
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000;
    return test::ImageOf(width, pixels);
}

TEST_F(Acceleration, APassIsRememberedButAFailureIsTriedAgain) {
    for (const bool faulty : {true, true, false}) {
        card.ignoresAdding = faulty;
        card.uploads = 0;
        Launch();
        EXPECT_GT(card.uploads, 0);
        EXPECT_EQ(app->IsHardwareDrawing(), !faulty);
        EXPECT_EQ(Setting("Test3D\\FailureReason"), faulty ? "Additive blend not supported." : "");
        EXPECT_EQ(Setting("Test3D\\Warning"), "");
    }
    card.uploads = 0;
    Launch();
    EXPECT_EQ(card.uploads, 0);
    EXPECT_TRUE(app->IsHardwareDrawing());
}

TEST_F(Acceleration, VideoMemoryCountsTheDesktopAndDoesNotWrap) {
    driver.desktop.screen = {1024, 768, 32, 60};
    const struct {
        uint64_t megabytes;
        bool supported, recommended;
    } cases[] = {{2, false, false}, {3, true, false}, {4093, true, true}};
    for (const auto& [megabytes, supported, recommended] : cases) {
        card.memory = megabytes << 20;
        Launch();
        EXPECT_EQ(app->Is3DSupported(), supported) << megabytes;
        EXPECT_EQ(app->IsHardwareDrawing(), recommended) << megabytes;
        app->WriteSettingInt("Test3D\\Version", 0);
    }
}

TEST_F(Acceleration, AnEmulatedCardIsUsedOnlyWhenTheSettingsInsist) {
    card.emulated = true;
    Launch();
    EXPECT_TRUE(app->Is3DSupported());
    EXPECT_FALSE(app->IsHardwareDrawing());
    app->WriteSettingBool("Is3D", true);
    Launch();
    EXPECT_TRUE(app->IsHardwareDrawing());
}

TEST_F(Acceleration, TheTestCardLooksAsItDoesInSoftwareAndSurvivesAFailingDevice) {
    Launch();
    const auto accelerated = Paint(gallery::DrawTestCard);
    test::SavePicture(*accelerated, "test_card_accelerated");

    card.drawFails = true;
    const auto software = Paint(gallery::DrawTestCard);
    EXPECT_FALSE(app->IsHardwareDrawing());
    EXPECT_EQ(Setting("Test3D\\RuntimeError"), "DrawPrimitive: DDERR_SURFACELOST");
    // Edges, lines and filters differ by a pixel.
    EXPECT_TRUE(test::SamePicture(*accelerated, *software, {.perChannel = 24, .strayShare = 0.06}));
}

TEST_F(Acceleration, AnOpaqueBlitIsExactAcrossTextureSeamsAndInsideItsClip) {
    Launch();
    const auto wide = OpaqueNoise(1300, 50);
    const auto shown = Paint([&](Graphics& g) {
        g.DrawImage(wide.get(), -900, 10);
        g.SetClipRect(20, 100, 30, 20);
        g.DrawImage(wide.get(), Rect(0, 90, 100, 50), Rect(1000, 0, 100, 50));
    });
    for (int x = 0; x < 420; ++x) {
        for (int y = 0; y < 150; ++y) {
            uint32_t expected = 0xFF000000;
            if (Rect(0, 10, 400, 50).Contains(x, y)) expected = test::PixelAt(*wide, x + 900, y - 10);
            if (Rect(20, 100, 30, 20).Contains(x, y)) expected = test::PixelAt(*wide, x + 1000, y - 90);
            ASSERT_EQ(test::PixelAt(*shown, x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(Acceleration, ATranslucentLineCoversEachOfItsPixelsOnce) {
    Launch();
    const auto shown = Paint([](Graphics& g) {
        g.SetColor(Color(255, 0, 0, 128));
        g.DrawLine(2, 2, 8, 2);
        g.DrawLine(8, 12, 2, 6);
        g.DrawLine(12, 12, 12, 12);
    });
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool onLine = (x >= 2 && x <= 8 && (y == 2 || y == x + 4)) || (x == 12 && y == 12);
            EXPECT_NEAR(test::PixelAt(*shown, x, y) >> 16 & 0xFF, onLine ? 128 : 0, 2) << x << ", " << y;
        }
    }
}

TEST_F(Acceleration, ChangingOrDeletingAnImageDoesNotOvertakeItsDrawing) {
    Launch();
    const auto shown = Paint([](Graphics& g) {
        const auto image = test::SolidImage(8, 8, 0xFFFF0000);
        g.DrawImage(image.get(), 0, 0);
        std::fill_n(image->GetBits(), 64, 0xFF00FF00);
        image->MarkBitsChanged();
        g.DrawImage(image.get(), 8, 0);
    });
    EXPECT_EQ(test::PixelAt(*shown, 4, 4), 0xFFFF0000);
    EXPECT_EQ(test::PixelAt(*shown, 12, 4), 0xFF00FF00);
}

TEST_F(Acceleration, PalettePurgedAndKeyedImagesSurviveEveryChangeOfMode) {
    Launch();
    // The clear pixel keeps a colour, which the display's form drops: only that form is left after the purge.
    const std::vector<uint32_t> pixels{0xFFF80000, 0x00FFFFFF, 0xFF00F800, 0xFF0000F8};
    DDImage palette(app->display.get()), purged(app->display.get()), keyed(app->display.get());
    for (DDImage* image : {&palette, &purged, &keyed}) image->SetBits(pixels.data(), 4, 1);
    palette.ConvertToPalette();
    purged.PurgeMemoryBits();
    keyed.GenerateDDSurface();

    for (const auto& [windowed, accelerated] :
         {std::pair{true, true}, {false, true}, {false, false}, {true, true}}) {
        app->ChangeScreenMode(windowed, accelerated, false);
        const auto shown = Paint([&](Graphics& g) {
            g.SetColor(Color::White);
            g.FillRect(0, 0, 4, 3);
            int y = 0;
            for (DDImage* image : {&palette, &purged, &keyed}) g.DrawImage(image, 0, y++);
        });
        EXPECT_EQ(app->IsHardwareDrawing(), accelerated);
        EXPECT_FALSE(purged.HasPixels());
        for (int at = 0; at < 12; ++at) {
            const uint32_t expected = pixels[at % 4] >> 24 == 0 ? 0xFFF8F8F8 : pixels[at % 4];
            EXPECT_EQ((test::PixelAt(*shown, at % 4, at / 4) | 0x070707) & 0xFFF0F0F0, expected & 0xFFF0F0F0)
                << at;
        }
    }
    app->canvas.paint = nullptr;
}

TEST_F(Acceleration, TheCursorLeavesNoTrail) {
    Launch();
    const auto ground = OpaqueNoise(640, 480);
    const auto cursor = test::SolidImage(16, 16, 0xFFFF00FF);
    Paint([&](Graphics& g) { g.DrawImage(ground.get(), 0, 0); });
    app->SetCursorImage(CursorKind::Arrow, cursor.get());
    for (const Point at : {Point{100, 100}, {2, 3}, {638, 478}, {300, 200}}) {
        driver.MoveMouse(at);
        driver.Advance(200);
        EXPECT_EQ(driver.PixelAt(at), 0xFFFF00FF);
    }
    app->SetCursorImage(CursorKind::Arrow, nullptr);
    driver.Advance(50);
    EXPECT_TRUE(test::SamePicture(*Shown(), *ground));
}

TEST_F(Acceleration, WhileFramesFlowTheCursorMovesWithThem) {
    Launch();
    const auto cursor = test::SolidImage(16, 16, 0xFFFF00FF);
    app->SetCursorImage(CursorKind::Arrow, cursor.get());
    app->canvas.flagMasks.addFlags = WidgetFlags::kInvalidate;
    driver.MoveMouse({10, 10});
    const auto presentsBesideFrames = [&] {
        return driver.desktop.window->presentCount - app->statistics.drawCount;
    };
    const int before = presentsBesideFrames();
    for (int x = 20; x < 100; x += 10) driver.MoveMouse({x, 10});
    EXPECT_EQ(presentsBesideFrames(), before);
    app->SetCursorImage(CursorKind::Arrow, nullptr);
}

TEST_F(Acceleration, CoveredSpansReachTheScreenAndTheScreenCanBeStretchedFrom) {
    Launch();
    const auto shown = Paint([](Graphics& g) {
        const Span spans[] = {{21, 11, 2}};
        const uint8_t coverage[] = {255, 255, 255, 255, 255, 128};
        g.destination->FillSpansWithCoverage(spans, Color(255, 0, 0), DrawMode::Normal, coverage,
                                             {10, 20, 3, 2});
    });
    const uint32_t expected[] = {0xFF000000, 0xFFFF0000, 0xFF800000};
    for (int x = 0; x < 3; ++x) {
        EXPECT_NEAR(test::PixelAt(*shown, 10 + x, 21) >> 16, expected[x] >> 16, 3) << x;
    }
    EXPECT_EQ(test::PixelAt(*shown, 11, 20), 0xFF000000);

    DDImage copy(app->display.get());
    copy.SetBits(expected, 1, 1);
    copy.StretchBlt(app->display->GetScreenImage(), copy.GetRect(), {11, 21, 1, 1}, copy.GetRect(),
                    Color::White, DrawMode::Normal, true);
    EXPECT_EQ(test::PixelAt(copy, 0, 0), test::PixelAt(*shown, 11, 21));
}

TEST_F(Acceleration, AtExitThePlayerIsAskedOnceWhetherToKeepIt) {
    card.emulated = true;
    for (const bool keep : {false, true}) {
        Launch();
        app->Set3DAcceleration(true);
        app->display->d3dInterface->renderTargetFailed = true;
        driver.desktop.answerToQuestions = keep ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
        driver.desktop.messages.clear();
        Launch();
        ASSERT_EQ(driver.desktop.messages.size(), 1u);
        EXPECT_THAT(driver.desktop.messages[0].text, testing::HasSubstr("was switched on"));
        EXPECT_EQ(app->IsHardwareDrawing(), keep);
    }
}

TEST_F(Acceleration, SpritesOfOneTextureAreBatchedAndUploadedOnce) {
    Launch();
    const auto sprite = test::SolidImage(8, 8, 0x80FFFFFF);
    card.uploads = 0;
    for (int frame = 0; frame < 2; ++frame) {
        card.drawCalls = 0;
        Paint([&](Graphics& g) {
            for (int index = 0; index < 2000; ++index) g.DrawImage(sprite.get(), index % 600, index % 450);
        });
        EXPECT_LE(card.drawCalls, 20);
    }
    EXPECT_EQ(card.uploads, 1);
}

TEST_F(Acceleration, EachTextureFormatIsChosenByTheImageAndReadsBack) {
    Launch();
    card.caps = {1, 1, 4, 4, 0, 0b1111, true};
    app->ReapplyScreenMode();
    const struct {
        uint32_t color, flags;
        bool palette;
        TextureFormat format;
        uint32_t readBack;
    } cases[] = {{0x87F13CC5, 0, false, TextureFormat::Argb8888, 0x87F13CC5},
                 {0x87F13CC5, MemoryImage::kUseA4R4G4B4, false, TextureFormat::Argb4444, 0x80F030C0},
                 {0xFFFFFFFF, 0, false, TextureFormat::Rgb565, 0xFFF8FCF8},
                 {0xFFFFFFFF, MemoryImage::kUseA8R8G8B8, false, TextureFormat::Argb8888, 0xFFFFFFFF},
                 {0x87F13CC5, 0, true, TextureFormat::Palette8, 0x87F13CC5}};
    for (const auto& [color, flags, palette, format, readBack] : cases) {
        const auto image = test::SolidImage(7, 5, color);
        image->textureFlags = flags;
        if (palette) image->ConvertToPalette();
        image->PurgeMemoryBits();
        EXPECT_EQ(app->display->d3dInterface->PrepareImageTextures(*image)->format, format);
        EXPECT_FALSE(image->HasPixels());
        EXPECT_THAT(test::PixelsOf(*image), testing::Each(readBack));
    }
}

TEST(TexturePieces, ArePowersOfTwoWithinTheCardsLimits) {
    EXPECT_EQ(ChooseTexturePieceSize({100, 3000}, UsableCaps({0, 0, 4096, 4096})), (Point{128, 1024}));
    EXPECT_EQ(ChooseTexturePieceSize({256, 20}, UsableCaps({1, 1, 256, 256, 4})), (Point{256, 64}));
    EXPECT_EQ(ChooseTexturePieceSize({500, 2}, UsableCaps({})), (Point{64, 64}));
}

TEST(VideoDrivers, AreJudgedByTheListsOrByTheirAge) {
    test::TempFolder folder;
    folder.Enter();
    EXPECT_TRUE(D3DTester::IsDriverSupported("Some card", 2002));
    EXPECT_FALSE(D3DTester::IsDriverSupported("Some card by ATI", 2001));
    EXPECT_TRUE(D3DTester::IsDriverSupported("ATI card", 2001));
    folder.Write("vhw.dat", "\n  MODEL 5 \r\nmodel 6\n");
    folder.Write("vhwb.dat", "model 6\n\n");
    EXPECT_TRUE(D3DTester::IsDriverSupported("The Model 5", 0));
    EXPECT_FALSE(D3DTester::IsDriverSupported("The Model 6", 2020));
    EXPECT_FALSE(D3DTester::IsDriverSupported("The Model 7", 2020));
}

}  // namespace
}  // namespace Lark
