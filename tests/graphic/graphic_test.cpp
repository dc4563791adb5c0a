#include <gmock/gmock.h>

#include "base/diag/warning.h"
#include "display/transform.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "graphic/meta_graphic.h"
#include "graphic/screenshot_image.h"
#include "graphic/shaker.h"
#include "graphic/text_graphic.h"
#include "support/fake_game.h"

namespace graphic {
namespace {

using Lark::PointF;
using Lark::Rect;

class GraphicTest : public testing::Test {
protected:
    GraphicTest() { game.AddPicture("box", 40, 20); }
    test::FakeGame game;
};

TEST_F(GraphicTest, CentreAndCornerFollowEachOther) {
    ImageGraphic box("box");
    box.SetScale(2);
    box.SetPosition({100, 50});
    EXPECT_EQ(box.topLeft, (PointF{60, 30}));
    box.SetTopLeft({10.7f, -3.5f});
    box.SetOffset({1, 0});
    EXPECT_EQ(box.GetScreenRect(), Rect(11, -3, 80, 40));

    ImageGraphic other("box");
    MetaGraphic group;
    group.children = {&box, &other};
    group.SetPosition({5, 5});
    group.SetAlpha(9);
    EXPECT_EQ(other.center, (PointF{5, 5}));
    EXPECT_EQ(box.color.alpha, 9);
}

TEST_F(GraphicTest, TurnsAboutItsPivotByAnyAngle) {
    ImageGraphic box("box");
    box.SetTopLeft({100, 100});
    box.SetPivot({0, 0});
    box.SetRotation(kPi / 2 - 4 * kPi);
    EXPECT_NEAR(box.rotation, kPi / 2, 1e-5);
    box.Draw(game.BeginFrame());
    EXPECT_GT(game.Pixel(110, 70), 0xF00000u);
    EXPECT_EQ(game.Pixel(130, 110), 0u);

    for (const float angle : {2 * kPi, 1e30f, -1e30f, -1e-9f}) {
        box.SetRotation(angle);
        EXPECT_TRUE(box.rotation >= 0 && box.rotation < 2 * kPi) << angle;
    }
}

TEST_F(GraphicTest, HandsItsRunningEffectorsOver) {
    auto giver = CreateImageGraphic("box");
    ImageGraphic taker("box");
    giver->Add<MoveEffector>({0, 1}, PointF{0, 0}, PointF{10, 0});
    giver->Update(0.5f);
    giver->MoveStateTo(taker);
    giver.reset();
    EXPECT_EQ(taker.center.x, 5);
    taker.FinishEffectors();
    EXPECT_EQ(taker.center.x, 10);
}

TEST_F(GraphicTest, TextsMeasureWithoutColourCodesAndKeepTheirAnchor) {
    NonScaledText line(&game.font);
    for (const auto& [text, characters] : {std::pair{"^FF0000^Red", 3}, {"a^^b", 2}, {"abc^12", 3}}) {
        line.SetText(text);
        EXPECT_EQ(line.GetWidth(), characters * test::BlockFont::kAdvance) << text;
    }

    ScaledMultilineImageText centred(&game.font);
    ScaledMultilineImageTextFixedWidth fixed(&game.font);
    for (ScaledMultilineImageText* text : {&centred, static_cast<ScaledMultilineImageText*>(&fixed)}) {
        text->wrapWidth = 50;
        text->SetPosition({200, 200});
        text->SetText("one three");
        EXPECT_EQ(text->GetHeight(), 2 * test::BlockFont::kHeight);
    }
    EXPECT_EQ(centred.GetScreenRect(), Rect(180, 188, 40, 24));
    EXPECT_EQ(fixed.GetScreenRect(), Rect(200, 194, 50, 24));
}

TEST_F(GraphicTest, ScaledTextKeepsTheColourItWasRenderedIn) {
    ScaledImageText text(&game.font);
    text.SetColor({255, 0, 0});
    text.SetText("a");
    text.SetColor({0, 0, 255});
    text.SetTopLeft({10, 10});
    text.Draw(game.BeginFrame());
    EXPECT_GT(game.Pixel(12, 15), 0xF00000u);
    EXPECT_EQ(game.Pixel(12, 15) & 0xFFFF, 0u);
}

TEST_F(GraphicTest, FramesLoopStopAndBlend) {
    AnimatedImageGraphic film;
    for (int frame = 0; frame < 4; ++frame) film.AddFrame(game.LoadImageForDisplay("box"));
    film.SetAnimationSpeed(8);
    film.Update(0.4375f);
    EXPECT_THAT(film.GetBlendFrames(), testing::FieldsAre(2, 3, 0, 0.5f));
    film.Update(0.125f);
    EXPECT_THAT(film.GetBlendFrames(), testing::FieldsAre(3, 0, 1, 0.5f));

    film.playOnce = true;
    film.Update(1);
    EXPECT_TRUE(film.stopped && film.IsAnimationOver());
    EXPECT_EQ(film.GetBlendFrames().next, 3);

    film.playOnce = false;
    film.SetAnimationSpeed(-5);
    film.PlayAnimation();
    film.Update(1);
    EXPECT_EQ(film.GetCurrentFrameIndex(), 0);
}

TEST_F(GraphicTest, SheetFramesStayOnTheirRegistrationPoints) {
    game.AddPicture("anims/bird.png", 64, 32);
    game.folder.Write("anims/bird.xml", R"(<sequence><img name="bird.png"/><framelist>
        <frame w="20" h="20" regx="10" regy="10"/><frame x="20" w="4" h="4" regx="-6" regy="10"/>
        </framelist></sequence>)");
    AnimatedImageGraphicEx bird;
    bird.LoadFromXml("anims/bird.xml");
    EXPECT_EQ(bird.GetBounds(), Rect(-10, -10, 20, 20));
    bird.SetPosition({100, 100});
    bird.Update(1.5f);
    bird.Draw(game.BeginFrame());
    EXPECT_GT(game.Pixel(108, 92), 0xF00000u);
    EXPECT_EQ(game.Pixel(100, 100), 0u);
}

TEST_F(GraphicTest, DamagedSheetsDrawNothing) {
    game.AddPicture("anims/bird.png", 64, 32);
    for (const std::string frame :
         {"", R"(<frame x="5000" y="900000" w="20" h="20"/>)",
          R"(<frame x="-900000" y="-900000" w="20" h="20"/>)", R"(<frame w="-20" h="-20"/>)",
          R"(<frame x="2147483647" w="2147483647" h="9" regx="-2147483647"/>)"}) {
        SCOPED_TRACE(frame);
        game.folder.Write("anims/bird.xml", R"(<sequence><img name="bird.png"/><framelist>)" + frame +
                                                "</framelist></sequence>");
        AnimatedImageGraphicEx bird;
        bird.LoadFromXml("anims/bird.xml");
        bird.SetAnimationSpeed(-5);
        bird.Update(1);
        for (const float scale : {1.0f, 2.0f}) {
            bird.SetScale(scale);
            for (const float x : {100.0f, 100.5f}) {
                bird.SetPosition({x, 100});
                bird.Draw(game.BeginFrame());
                EXPECT_EQ(game.Pixel(100, 100), 0u);
            }
        }
    }
}

TEST_F(GraphicTest, AShakerSwingsAboutItsPivot) {
    ShakerList shakers(true, game.Element("list", R"(<list>
        <Shaker path="box" x="90" y="50" cx="0" cy="10" amp="0.5" speed="1"/></list>)"),
                       {10, 0});
    shakers.Draw(game.BeginFrame());
    EXPECT_NE(game.Pixel(135, 60), 0u);
    EXPECT_EQ(game.Pixel(100, 25), 0u);

    // At the top of the swing it has made a quarter turn about (100, 60).
    for (int step = 0; step < 157; ++step) shakers.Update(0.01f);
    shakers.Draw(game.BeginFrame());
    EXPECT_EQ(game.Pixel(135, 60), 0u);
    EXPECT_NE(game.Pixel(100, 25), 0u);
}

TEST_F(GraphicTest, ScreenshotIsBlurredAndDarkenedOnce) {
    for (const auto& [darkening, expected] : {std::pair{0, 0xFF1C1C1Cu}, {2, 0xFF0E0E0Eu}}) {
        game.BeginFrame();
        game.screen.GetBits()[0] = 0xFFFFFFFF;
        ScreenshotImage shot(darkening, 0);
        shot.Capture();
        const uint32_t* pixels = static_cast<Lark::MemoryImage*>(shot.GetImage())->GetBits();
        for (const int at : {0, 1, 1024, 1025}) EXPECT_EQ(pixels[at], expected);
        for (const int at : {2, 2048}) EXPECT_EQ(pixels[at], 0xFF000000);
    }
}

// One screenshot serves several openings: each draws the screen of its own capture, not the one before.
TEST_F(GraphicTest, AScreenshotTakenAgainShowsTheScreenOfThatTime) {
    ScreenshotImage shot(1, 1);
    shot.PrepareMemory();
    for (const auto& [lit, blurred] : {std::pair{0xFFFFFFFFu, 0x1C1C1Cu}, {0xFF0000FFu, 0x00001Cu}}) {
        Lark::Graphics* g = game.BeginFrame();
        game.screen.GetBits()[5 * 1024 + 5] = lit;
        game.screen.MarkBitsChanged();
        shot.DropCapture();
        shot.SetColor(Lark::Color::White);
        shot.Draw(g);
        const uint32_t* pixels = static_cast<Lark::MemoryImage*>(shot.GetImage())->GetBits();
        for (const int x : {4, 5, 6}) EXPECT_EQ(pixels[6 * 1024 + x], 0xFF000000 | blurred);
        EXPECT_EQ(pixels[5 * 1024 + 7], 0xFF000000);
        // What is drawn comes from this capture: no channel that it lacks.
        EXPECT_NE(game.Pixel(5, 6), 0u);
        EXPECT_EQ(game.Pixel(5, 6) & ~lit, 0u);
    }
}

// Draws a shot taken of a screen with one white pixel at (5, 5) in full, on a frame that has drawn over the
// screen since: it shows that pixel blurred by a 3 x 3 box (255 / 9 on each side), not the black drawn over
// it.
void ExpectDrawnBlurredAsCaptured(test::FakeGame& game, ScreenshotImage& shot) {
    Lark::Graphics* g = game.BeginFrame();
    shot.SetColor(Lark::Color::White);
    shot.Draw(g);
    const uint32_t* pixels = static_cast<Lark::MemoryImage*>(shot.GetImage())->GetBits();
    for (const int x : {4, 5, 6}) EXPECT_EQ(pixels[6 * 1024 + x], 0xFF1C1C1Cu);
    EXPECT_EQ(pixels[5 * 1024 + 7], 0xFF000000);
    EXPECT_GT(game.Pixel(5, 6), 0x101010u);
}

// A close-up captures the screen as it opens and blurs it on another thread: what the first draw shows is
// the screen of that moment, blurred whole, though the frame has drawn over the screen since.
TEST_F(GraphicTest, AScreenshotTakenAheadShowsTheScreenOfThatTimeBlurred) {
    ScreenshotImage shot(1, 1);
    shot.PrepareMemory();
    game.BeginFrame();
    game.screen.GetBits()[5 * 1024 + 5] = 0xFFFFFFFF;
    game.screen.MarkBitsChanged();
    shot.CaptureAhead();
    ExpectDrawnBlurredAsCaptured(game, shot);
}

// A story dialog's backdrop fades in: its first, faint draw captures the screen and leaves it as it is while
// the capture is blurred elsewhere; a later draw shows that capture blurred, though the screen has changed.
TEST_F(GraphicTest, AScreenshotFirstDrawnFaintlyDrawsNothingAndShowsLaterBlurred) {
    ScreenshotImage shot(1, 1);
    shot.PrepareMemory();
    Lark::Graphics* g = game.BeginFrame();
    game.screen.GetBits()[5 * 1024 + 5] = 0xFFFFFFFF;
    game.screen.MarkBitsChanged();
    shot.SetColor({255, 255, 255, ScreenshotImage::kFaintest - 1});
    shot.Draw(g);
    // Drawn at once, the faint blur would have dimmed the white.
    EXPECT_EQ(game.Pixel(5, 5), 0xFFFFFFu);
    ExpectDrawnBlurredAsCaptured(game, shot);
}

TEST_F(GraphicTest, MissingPicturesAreNamedAndDrawNothing) {
    const Lark::WarningCapture warnings;
    ImageGraphic picture("gone");
    picture.SetScale(2);
    picture.Draw(game.BeginFrame());
    ShakerList shakers(
        true, game.Element(
                  "S", R"(<S><Shaker path="lost"/><Shaker path="box" x="100" y="50" cx="10" cy="20"/></S>)"));
    shakers.Draw(game.BeginFrame());
    EXPECT_TRUE(warnings.Mentions("gone") && warnings.Mentions("lost"));
    EXPECT_GT(game.Pixel(102, 52), 0xF00000u);
    EXPECT_EQ(game.Pixel(97, 52), 0u);
}

TEST(GeometryHelpers, FollowTheirRules) {
    EXPECT_EQ(ScaleRectAboutCenter({10, 10, 100, 50}, 1.5f, 2), Rect(-15, -15, 150, 100));
    EXPECT_EQ(FitRectInside({90, 5, 20, 200}, {0, 0, 100, 100}), Rect(80, 0, 20, 200));
    EXPECT_EQ(ScaleColor({200, 100, 50, 255}, 0.5f), Lark::Color(100, 50, 25, 127));
    EXPECT_NEAR(EaseSineOutIn(0.25f), 0.35355f, 1e-5);
    EXPECT_NEAR(EaseSineOutIn(0.75f), 0.64645f, 1e-5);
}

}  // namespace
}  // namespace graphic
