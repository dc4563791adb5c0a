// What the drawing context asks of its destination.
#include "display/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "display/image.h"
#include "display/transform.h"

namespace Lark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << '(' << rect.x << ',' << rect.y << ',' << rect.width << ',' << rect.height << ')';
}

struct Sheet : Image {
    Sheet(int sheetWidth, int sheetHeight) {
        width = sheetWidth;
        height = sheetHeight;
    }
};

struct Recorder : Sheet {
    using Sheet::Sheet;

    void FillRect(const Rect& rect, const Color&, DrawMode) override { Note("fill", rect); }
    void DrawRect(const Rect& rect, const Color&, DrawMode) override { Note("outline", rect); }
    void Blt(Image*, int x, int y, const Rect& from, const Color&, DrawMode) override {
        Note("blit", x, y, from);
    }
    void BltFlipped(Image*, int x, int y, const Rect& from, const Color&, DrawMode) override {
        Note("flip", x, y, from);
    }
    void BltSubpixel(Image*, float x, float y, const Rect&, const Rect&, const Color&, DrawMode) override {
        Note("subpixel", x, y);
    }
    void BltWithRotation(Image*, float x, float y, const Rect&, const Rect&, const Color&, DrawMode,
                         double radians, float centerX, float centerY) override {
        Note("rotate", x, y, radians, centerX, centerY);
    }
    void StretchBlt(Image*, const Rect& to, const Rect&, const Rect&, const Color&, DrawMode, bool) override {
        Note("stretch", to);
    }
    void StretchBltFlipped(Image*, const Rect& to, const Rect&, const Rect&, const Color&, DrawMode,
                           bool) override {
        Note("stretch-flip", to);
    }
    void BltTransformed(Image*, float x, float y, const Matrix3&, const Rect&, const Color&, DrawMode,
                        const Rect&, bool) override {
        Note("matrix", x, y);
    }

    void Note(const char* name, const auto&... values) {
        std::ostringstream line;
        line << name;
        ((line << ' ' << values), ...);
        calls.push_back(line.str());
    }

    std::vector<std::string> calls;
};

struct GraphicsCalls : testing::Test {
    std::vector<std::string> Calls() { return std::exchange(screen.calls, {}); }

    Recorder screen{640, 480};
    Graphics g{&screen};
    Sheet picture{100, 50};
};

TEST_F(GraphicsCalls, FillsAreTranslatedAndClipped) {
    g.PushState();
    g.translationX = 10.7f;
    g.translationY = -0.5f;
    g.FillRect(0, 0, 5, 5);
    g.SetColor({0, 0, 0, 0});
    g.FillRect(0, 0, 5, 5);
    g.PopState();
    g.PopState();
    EXPECT_THAT(Calls(), ElementsAre("fill (10,0,5,5)"));

    g.SetClipRect(0, 0, 11, 11);
    g.DrawRect(0, 0, 10, 10);
    g.IntersectClipRect(0, 0, 10, 99);
    g.DrawRect(0, 0, 10, 10);
    EXPECT_THAT(Calls(), ElementsAre("outline (0,0,10,10)", "fill (0,0,10,1)", "fill (0,10,10,1)",
                                     "fill (0,1,1,9)", "fill (10,1,0,9)"));
}

TEST_F(GraphicsCalls, ClippingAnImageCutsItsSource) {
    g.DrawImage(&picture, -30, 0);
    g.DrawImageFlipped(&picture, -30, -10);
    picture.rows = 2;
    picture.columns = 4;
    g.DrawImageFrame(&picture, 1, 2, 5);
    g.scaleX = g.scaleY = 2;
    g.scaleOriginX = g.scaleOriginY = 100;
    g.DrawImage(&picture, 110, 100);
    EXPECT_THAT(Calls(), ElementsAre("blit 0 0 (30,0,70,50)", "flip 0 0 (0,10,70,40)",
                                     "blit 1 2 (25,25,25,25)", "stretch (120,100,200,100)"));
}

TEST_F(GraphicsCalls, WhatCannotBeReadIsNotDrawn) {
    for (const Rect& outside : {Rect(1, 0, 100, 50), Rect(-1, 0, 10, 10), Rect(0, -1, 10, 10)}) {
        g.DrawImage(&picture, 0, 0, outside);
        g.DrawImage(&picture, Rect(0, 0, 9, 9), outside);
        g.DrawImageSubpixel(&picture, 0, 0, outside);
    }
    g.DrawImageFrame(&picture, 0, 0, 1);
    g.DrawImage(nullptr, 0, 0);
    g.DrawImage(nullptr, 0, 0, 5, 5);
    g.DrawImageRotated(nullptr, 0, 0, 1.0);
    g.DrawImageTransformed(nullptr, {});
    g.DrawBoxFromImage({0, 0, 9, 9}, nullptr);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(GraphicsCalls, ATransformTakesTheCheapestBlit) {
    const auto draw = [&](auto build) {
        Transform2D transform;
        build(transform);
        g.DrawImageTransformed(&picture, transform, 200, 100);
        g.DrawImageTransformedSubpixel(&picture, transform, 200, 100);
        return Calls();
    };
    EXPECT_THAT(draw([](auto& t) { t.Translate(1, 2); }),
                ElementsAre("blit 151 77 (0,0,100,50)", "subpixel 151.5 77.5"));
    EXPECT_THAT(draw([](auto& t) { t.Translate(10, 0), t.RotateRadians(2); }),
                ElementsAre("rotate 160 75 2 40 25", "rotate 160.5 75.5 2 40 25"));
    EXPECT_EQ(draw([](auto& t) { t.Scale(-1, 1); })[0], "flip 150 75 (0,0,100,50)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(2, 3); })[0], "stretch (100,25,200,150)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(-1, 2); })[0], "stretch-flip (150,50,100,100)");
    EXPECT_EQ(draw([](auto& t) { t.Scale(1, -1); })[0], "matrix 200 100");
}

TEST_F(GraphicsCalls, ABoxTilesItsEdgesAndCutsTheLastTile) {
    Sheet box(30, 30);
    g.DrawBoxFromImage({0, 0, 95, 40}, &box);
    EXPECT_EQ(screen.calls.size(), 4u + 16 + 4 + 16);
    EXPECT_EQ(screen.calls[3], "blit 85 30 (20,20,10,10)");
    EXPECT_EQ(screen.calls.back(), "blit 80 20 (10,10,5,10)");
}

TEST_F(GraphicsCalls, BothEndsOfAClippedLineLieInsideTheClip) {
    using Ends = std::array<double, 4>;
    const auto clip = [&](Ends ends) -> std::optional<Ends> {
        if (!g.ClipLine(ends[0], ends[1], ends[2], ends[3])) return std::nullopt;
        return ends;
    };
    g.SetClipRect(0, 0, 8, 8);
    EXPECT_EQ(clip({-10, 5, 10, 5}), (Ends{0, 5, 7, 5}));
    EXPECT_EQ(clip({5, 7, 2, 1}), (Ends{2, 1, 5, 7}));
    EXPECT_EQ(clip({3, 9, 3, 20}), std::nullopt);
    const Ends grazing = clip({1, 7.9, 7, 8}).value();
    for (const double coordinate : grazing) EXPECT_TRUE(coordinate >= 0 && coordinate < 8);
    g.SetClipRect(4, 4, 0, 3);
    EXPECT_EQ(clip({0, 5, 9, 5}), std::nullopt);
}

}  // namespace
}  // namespace Lark
