#include "gallery/test_card.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/graphics.h"
#include "display/memory_image.h"
#include "display/transform.h"

namespace gallery {
namespace {

using namespace Lark;

constexpr int kPanelSize = 160;
constexpr int kBadgeSize = 48;
constexpr int kRowHeight = 72;

constexpr Color kRed{230, 70, 60};
constexpr Color kGreen{80, 200, 100};
constexpr Color kBlue{70, 120, 240};
constexpr Color kGold{250, 205, 90};

Color Faded(const Color& color, int alpha) {
    return {color.ToInt(), alpha};
}

template <class ColorAt>
void Paint(MemoryImage& image, int width, int height, ColorAt colorAt) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(colorAt(x, y).ToInt());
    }
    image.SetBits(pixels.data(), width, height);
}

/// An "F", which looks different under every turn and mirror.
bool IsOnLetter(int x, int y) {
    return Rect(16, 11, 6, 27).Contains(x, y) || Rect(16, 11, 18, 6).Contains(x, y) ||
           Rect(16, 22, 13, 5).Contains(x, y);
}

/// Opaque inside a disc, with a soft rim.
int DiscAlpha(int x, int y) {
    constexpr double kMiddle = (kBadgeSize - 1) / 2.0;
    return std::clamp(Trunc((kMiddle - 1 - std::hypot(x - kMiddle, y - kMiddle)) * 128), 0, 255);
}

struct Sources {
    Sources() {
        Paint(smooth, kBadgeSize, kBadgeSize, [](int x, int y) {
            return Faded(IsOnLetter(x, y) ? Color::White : Color(250 - 4 * y, 60 + 3 * x, 40 + 4 * y),
                         DiscAlpha(x, y));
        });
        Paint(indexed, kBadgeSize, kBadgeSize, [](int x, int y) {
            const Color quarter = (x < kBadgeSize / 2) == (y < kBadgeSize / 2) ? kRed : kBlue;
            return Faded(IsOnLetter(x, y) ? kGold : quarter, DiscAlpha(x, y) & 0xF0);
        });
        indexed.ConvertToPalette();
        Paint(frame, 30, 30, [](int x, int y) {
            const int depth = std::min({x, y, 29 - x, 29 - y});
            return depth < 7 ? Color(150 + 15 * depth, 100 + 15 * depth, 40)
                             : Color(70, 30, 40 + (x + y) % 10 * 6);
        });
    }

    MemoryImage smooth;
    MemoryImage indexed;
    MemoryImage frame;
};

void DrawGround(Graphics& g) {
    constexpr int kSquare = 16;
    for (int y = 0; y < kTestCardHeight; y += kSquare) {
        for (int x = 0; x < kTestCardWidth; x += kSquare) {
            g.SetColor((x + y) / kSquare % 2 == 0 ? Color(36, 38, 46) : Color(56, 58, 68));
            g.FillRect(x, y, kSquare, kSquare);
        }
    }
}

void DrawFills(Graphics& g, Sources&) {
    int step = 0;
    for (const Color& color : {kRed, kGreen, kBlue}) {
        g.SetColor(color);
        g.FillRect(12 + 47 * step, 12, 42, 40);
        g.SetColor(Faded(color, 140));
        g.FillRect(16 + 28 * step, 62 + 14 * step, 70, 56);
        ++step;
    }
    g.SetColor(kGold);
    g.DrawRect(12, 58, 135, 91);
}

/// A star: plain above on the right, antialiased below on the right, additive on the left.
void DrawLines(Graphics& g, Sources&) {
    constexpr int kRays = 48;
    constexpr int kMiddle = kPanelSize / 2;
    for (int ray = 0; ray < kRays; ++ray) {
        const double angle = 2 * std::numbers::pi * ray / kRays;
        const int x = kMiddle + Trunc(90 * std::cos(angle));
        const int y = kMiddle + Trunc(90 * std::sin(angle));
        g.SetDrawMode(x < kMiddle ? DrawMode::Additive : DrawMode::Normal);
        g.SetColor(x < kMiddle ? Faded(kBlue, 200) : kGold);
        if (x > kMiddle && y > kMiddle) {
            g.DrawLineSmooth(kMiddle, kMiddle, x, y);
        } else {
            g.DrawLine(kMiddle, kMiddle, x, y);
        }
    }
}

void DrawTinted(Graphics& g, Image* badge) {
    g.DrawImage(badge, 6, 8);
    g.SetTintImages(true);
    g.SetColor(kGreen);
    g.DrawImage(badge, 56, 8);
    g.SetColor(Faded(Color::White, 100));
    g.DrawImage(badge, 106, 8);
}

void DrawAdditive(Graphics& g, Image* badge) {
    g.SetDrawMode(DrawMode::Additive);
    g.DrawImage(badge, 8, 8);
    g.DrawImage(badge, 34, 8);
    g.SetTintImages(true);
    g.SetColor(kGreen);
    g.DrawImage(badge, 72, 8);
    g.DrawImageRotated(badge, 104, 8, 0.5);
}

void DrawStretched(Graphics& g, Image* badge) {
    g.DrawImage(badge, 6, 0, 96, 68);
    g.DrawImage(badge, 104, 22, 22, 22);
    g.DrawImage(badge, 130, 2, 22, 64);
}

void DrawSmoothlyStretched(Graphics& g, Image* badge) {
    g.SetNearestStretch(false);
    DrawStretched(g, badge);
}

void DrawRotated(Graphics& g, Image* badge) {
    g.DrawImageRotated(badge, 6, 8, 0.5);
    g.DrawImageRotated(badge, 56, 8, std::numbers::pi / 2);
    g.SetTintImages(true);
    g.SetColor(Faded(kGold, 170));
    g.DrawImageRotated(badge, 106, 8, -2.4);
}

/// The mirrored badge shows only on a surface.
void DrawShiftedAndMirrored(Graphics& g, Image* badge) {
    g.DrawImageSubpixel(badge, 6.25f, 8.25f);
    g.DrawImageSubpixel(badge, 56.5f, 8.75f);
    g.DrawImageFlipped(badge, 106, 8);
}

void DrawWithMatrices(Graphics& g, Image* badge) {
    Transform2D transform;
    transform.Scale(1.6f, 0.9f);
    transform.RotateDegrees(25);
    g.DrawImageTransformed(badge, transform, 42, 32);
    transform.Scale(-1, 1);
    g.SetBilinearFiltering(true);
    g.DrawImageTransformed(badge, transform, 118, 32);
}

void DrawTriangles(Graphics& g, Image* badge) {
    g.DrawTexturedTriangle(badge, {8, 0, 0, 0}, {84, 6, 1, 0}, {14, 66, 0, 1});
    g.SetBilinearFiltering(true);
    const TexturedVertex topRight{150, 0, 1, 0, kGreen.ToInt()};
    const TexturedVertex bottomLeft{72, 64, 0, 1, kBlue.ToInt()};
    g.DrawTexturedTriangle(badge, {90, 6, 0, 0, kRed.ToInt()}, topRight, bottomLeft);
    g.DrawTexturedTriangle(badge, topRight, {154, 66, 1, 1, Color::White.ToInt()}, bottomLeft);
}

void DrawBoxes(Graphics& g, Sources& sources) {
    g.DrawBoxFromImage({10, 12, 140, 84}, &sources.frame);
    g.DrawBoxFromImage({10, 104, 53, 44}, &sources.frame);
    g.DrawBoxFromImage({70, 114, 80, 24}, &sources.frame);
}

/// The badge's quarters, pulled apart, and then each stretched.
void DrawCels(Graphics& g, Image* badge) {
    badge->rows = badge->columns = 2;
    for (int cel = 0; cel < 4; ++cel) {
        g.DrawImageFrame(badge, 10 + cel % 2 * 28, 6 + cel / 2 * 28, cel);
        g.DrawImageFrame(Rect(72 + cel % 2 * 40, 2 + cel / 2 * 32, 37, 29), badge, cel);
    }
}

template <void (*DrawRow)(Graphics&, Image*)>
void FromBothSources(Graphics& g, Sources& sources) {
    g.Translate(0, 10);
    for (Image* badge : {&sources.smooth, &sources.indexed}) {
        Graphics row(g);
        DrawRow(row, badge);
        g.Translate(0, kRowHeight);
    }
}

constexpr std::array kPanels{
    DrawFills,
    DrawLines,
    FromBothSources<DrawTinted>,
    FromBothSources<DrawAdditive>,
    FromBothSources<DrawStretched>,
    FromBothSources<DrawSmoothlyStretched>,
    FromBothSources<DrawRotated>,
    FromBothSources<DrawShiftedAndMirrored>,
    FromBothSources<DrawWithMatrices>,
    FromBothSources<DrawTriangles>,
    DrawBoxes,
    FromBothSources<DrawCels>,
};

}  // namespace

void DrawTestCard(Graphics& g) {
    constexpr int kColumns = kTestCardWidth / kPanelSize;
    Graphics card(g);
    DrawGround(card);
    Sources sources;
    for (int i = 0; i < std::ssize(kPanels); ++i) {
        Graphics panel(card);
        panel.Translate(i % kColumns * kPanelSize, i / kColumns * kPanelSize);
        panel.SetColor({130, 134, 150});
        panel.DrawRect(2, 2, kPanelSize - 5, kPanelSize - 5);
        panel.IntersectClipRect(3, 3, kPanelSize - 6, kPanelSize - 6);
        kPanels[i](panel, sources);
    }
}

}  // namespace gallery
