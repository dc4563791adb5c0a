#include "minigames/puzzles/scene_jigsaw/jig_saw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/diag/warning.h"
#include "support/fake_game.h"

namespace {

using Lark::Point;
using Lark::PointF;

/// Three squares of 100 pixels, whose homes are side by side and which start far apart.
class Strip : public JigSaw {
public:
    explicit Strip(const std::string& attributes) {
        SimpleXml document;
        document.Parse("<JigSaw " + attributes + R"(><WorkingArea w="1000" h="700"/>
            <Piece id="0" connect="1"/><Piece id="1" connect=" 0;,, 2 "/><Piece id="2" connect="1, 9"/></JigSaw>)");
        LoadFromXml(document);
        for (const auto& piece : GetPieces()) piece->MoveTo(piece->home * 3 + PointF{0, 300});
    }
    void Carry(Point from, Point to) {
        TakePiece(from);
        DragPiece(to);
        ReleasePiece();
    }
    Point PlaceOf(int id) const { return ToPoint(FindPiece(id)->GetPosition()); }

private:
    struct Square : Piece {
        explicit Square(const SimpleXmlNode& node) : Piece(node), corner(Lark::ToPointF({100 * id, 0})) {}
        PointF GetPosition() const override { return corner; }
        void SetPosition(PointF position) override { corner = position; }
        bool HitTest(Point point) const override {
            return Lark::Rect(corner.x, corner.y, 100, 100).Contains(point);
        }
        PointF corner;
    };
    std::unique_ptr<Piece> CreatePiece(const SimpleXmlNode& node) override {
        return std::make_unique<Square>(node);
    }
};

class JigSawTest : public testing::Test {
protected:
    test::FakeGame game;
    Lark::WarningCapture warnings;
};

TEST_F(JigSawTest, PiecesJoinStrictlyWithinTheThresholdAndTheLaterOneSnaps) {
    Strip strip("threshold='2' no_fix_place='1'");
    EXPECT_TRUE(warnings.Mentions("does not exist"));
    strip.Carry({0, 300}, {197, 300});
    EXPECT_EQ(game.sounds.played.back(), "piece_release");
    strip.Carry({197, 300}, {198, 302});
    EXPECT_EQ(strip.PlaceOf(1), (Point{298, 302}));
    EXPECT_FALSE(strip.IsAssembled());

    strip.Carry({298, 302}, {550, 300});
    EXPECT_EQ(strip.PlaceOf(0), (Point{450, 300}));
    EXPECT_EQ(strip.PieceAt({620, 350})->id, 1) << "the group last taken is on top";
    strip.Carry({550, 300}, {500, 300});
    EXPECT_TRUE(strip.IsAssembled());
}

TEST_F(JigSawTest, AGroupSnapsHomeAsOneAndTheMouseStaysInTheWorkingArea) {
    Strip strip("threshold='10'");
    strip.Carry({300, 300}, {100, 300});
    strip.Carry({600, 300}, {200, 300});
    EXPECT_FALSE(strip.IsAssembled());
    strip.Carry({5, 305}, {-400, -400});
    EXPECT_EQ(strip.PlaceOf(2), (Point{200, 0}));
    EXPECT_TRUE(strip.IsAssembled());
}

}  // namespace
