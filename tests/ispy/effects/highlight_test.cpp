#include "ispy/effects/highlight.h"

#include <string>
#include <vector>

#include "../scene_fixture.h"
#include "base/diag/warning.h"
#include "display/imagelib/image_lib.h"
#include "ispy/effects/silhouette.h"
#include "spark_file.h"

namespace {

class HighlightTest : public test::SceneTest {
protected:
    HighlightTest() { test::WriteSparkFile(game, "spark.ps"); }
    ~HighlightTest() override { ispy::HighlightLibrary::Destroy(); }

    void LoadLibrary(const std::string& templates) {
        ispy::HighlightLibrary::Instance().Load(
            game.Element("Profiles", "<Profiles>" + templates + "</Profiles>"));
    }
    /// Of a blue box that covers 100 to 200 each way.
    ispy::HighlightEffect& LoadHighlight(const std::string& element) {
        Load(R"(<Layer name="box" path="blue" x="100" y="100"/>)",
             R"(<Object name="box">)" + element + "</Object>");
        return *TheObject("box").GetHighlight();
    }
    /// Counts in the frame that was drawn last.
    int SparksIn(const Lark::Rect& area) {
        int count = 0;
        for (int y = area.y; y < area.Bottom(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) count += (game.Pixel(x, y) & kRed) != 0;
        }
        return count;
    }
    int Sparks() { return SparksIn(game.GetScreenRect()); }
};

TEST(SilhouetteTest, TheOutlineOfASquareIsABandRoundIt) {
    const ispy::Silhouette outline = ispy::Silhouette{10, 10, std::vector<uint8_t>(100, 1)}.Outline(3);
    ASSERT_EQ(outline.width, 16);
    ASSERT_EQ(outline.height, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(outline.IsOpaque(x, y), x < 15 && y < 15 && !Lark::Rect(6, 6, 3, 3).Contains(x, y));
        }
    }
}

TEST_F(HighlightTest, ATintComesOffHoweverStartsAndFinishesArePaired) {
    ispy::HighlightEffect& highlight =
        LoadHighlight(R"(<Highlight cursor="13"><Colorize color="FF8040FF"/></Highlight>)");
    graphic::Graphic& box = *TheLayer("box").picture;
    const Lark::Color own(10, 20, 30, 200);
    box.SetColor(own);

    highlight.Finish();
    EXPECT_EQ(box.color, own);
    highlight.Start();
    highlight.Start();
    Play(1);
    EXPECT_EQ(box.color, Lark::Color(255, 128, 64, 255));
    EXPECT_TRUE(highlight.ApplyCursor());
    EXPECT_EQ(game.cursorKind, Lark::CursorKind::Clickable);
    highlight.Finish();
    EXPECT_EQ(box.color, own);
    EXPECT_FALSE(highlight.ApplyCursor());
}

TEST_F(HighlightTest, AnAdditiveTintBrightensWithoutTouchingTheColour) {
    game.AddPicture("blue", 100, 100, 0xFF000040);
    LoadHighlight(R"(<Highlight><Colorize color="FFFFFFFF" additive="1"/></Highlight>)").Start();
    EXPECT_NEAR(ColorAt(150, 150), 0x80, 2);
    TheObject("box").GetHighlight()->Finish();
    EXPECT_NEAR(ColorAt(150, 150), 0x40, 2);
}

TEST_F(HighlightTest, AnOutlineFromATemplateHugsTheEdgeAndVanishesAtOnce) {
    const Lark::WarningCapture warnings;
    LoadLibrary(R"(<Highlight name="edge"><Outline width="2" path="spark.ps"/></Highlight>
                   <Highlight name="edge"/><Highlight name="edge_on_layer" type="edge" on_layer="1"/>)");
    EXPECT_TRUE(warnings.Mentions("ERROR:: duplicated highlight effect detected (edge)"));

    ispy::HighlightEffect& highlight = LoadHighlight(R"(<Highlight type="edge_on_layer"/>)");
    highlight.Start();
    Play(0.5f);
    ColorAt(0, 0);
    EXPECT_GT(Sparks(), 300);
    EXPECT_EQ(SparksIn({93, 93, 114, 114}), Sparks());
    EXPECT_EQ(SparksIn({107, 107, 86, 86}), 0);

    highlight.Finish();
    Play(kTimeStep);
    EXPECT_FALSE(TheLayer("box").HasEffect(&highlight));
}

TEST_F(HighlightTest, MaskedParticlesFillTheScaledPictureAndAreDrawnByTheController) {
    LoadLibrary(R"(<Defaults maskscale="0.5"/>)");
    ispy::HighlightEffect& highlight =
        LoadHighlight(R"(<Highlight><MaskedParticles path="spark.ps"/></Highlight>)");
    highlight.Start();
    Play(0.5f);
    ColorAt(0, 0);
    EXPECT_EQ(Sparks(), 0);
    highlight.DrawParticles(game.BeginFrame());
    EXPECT_GT(Sparks(), 500);
    EXPECT_EQ(SparksIn({121, 121, 58, 58}), Sparks());

    highlight.Finish();
    EXPECT_FALSE(highlight.IsFinished());
    Play(0.3f);
    EXPECT_TRUE(highlight.IsFinished());
}

TEST_F(HighlightTest, ACopyKeepsTheMaskOfATemplateThatIsGone) {
    ImageLib::Image mask{40, 40, std::vector<uint32_t>(1600, 0x40FFFFFF)};
    mask.pixels.front() = 0xFFFFFFFF;
    ASSERT_TRUE(ImageLib::WritePNGImage("mask.png", mask));
    LoadLibrary(
        R"(<Highlight name="corner" on_layer="1"><MaskedParticles path="spark.ps" mask="mask"/></Highlight>)");
    ispy::HighlightEffect& highlight = LoadHighlight(R"(<Highlight type="corner"/>)");
    ispy::HighlightLibrary::Instance().Clear();
    highlight.Start();
    Play(0.5f);
    ColorAt(0, 0);
    EXPECT_GT(Sparks(), 0);
    EXPECT_EQ(SparksIn({126, 126, 8, 8}), Sparks());
}

}  // namespace
