#include <gmock/gmock.h>

#include <deque>
#include <random>

#include "probe.h"
#include "support/test_font.h"
#include "support/widget_stage.h"

namespace Lark {
namespace {

using test::Probe;
using testing::ElementsAre;

class WidgetTree : public testing::Test {
protected:
    test::WidgetStage stage{64, 48};
    WidgetManager& manager = stage.manager;
    Probe a, b, c, d;
};

TEST_F(WidgetTree, ReorderingRespectsZOrder) {
    a.zOrder = -1;
    d.zOrder = 1;
    for (Probe* probe : {&d, &b, &c, &a, &b}) manager.AddWidget(probe);
    EXPECT_THAT(manager.children, ElementsAre(&a, &b, &c, &d));
    manager.RaiseToTop(&b);
    EXPECT_THAT(manager.children, ElementsAre(&a, &c, &b, &d));
    manager.LowerToBottom(&b);
    EXPECT_THAT(manager.children, ElementsAre(&a, &b, &c, &d));
    manager.PlaceAbove(&b, &d);
    EXPECT_THAT(manager.children, ElementsAre(&a, &c, &b, &d));
    manager.PlaceBelow(&b, &c);
    manager.PlaceBelow(&d, &a);
    EXPECT_THAT(manager.children, ElementsAre(&a, &b, &c, &d));
}

TEST_F(WidgetTree, AnUpdateSurvivesRemovalAndReordering) {
    Probe last;
    for (Probe* probe : {&a, &b, &c, &d, &last}) manager.AddWidget(probe);
    a.onUpdate = [&] { manager.RaiseToTop(&a); };
    b.onUpdate = [&] {
        manager.RemoveWidget(&b);
        manager.RemoveWidget(&c);
    };
    stage.Update();
    EXPECT_THAT((std::array{a.updateCount, b.updateCount, c.updateCount, d.updateCount, last.updateCount}),
                ElementsAre(1, 1, 0, 1, 1));
}

TEST_F(WidgetTree, AWidgetCanRunUpdatesFromInsideItsOwn) {
    for (Probe* probe : {&a, &b}) manager.AddWidget(probe);
    a.onUpdate = [&] {
        if (a.updateCount == 1) stage.Update(2);
    };
    stage.Update();
    EXPECT_EQ(a.updateCount, 3);
    EXPECT_EQ(b.updateCount, 2);
}

TEST_F(WidgetTree, HitTestingFindsTheFrontMostWidgetThatWantsThePoint) {
    struct LeftHalf : Probe {
        bool HitTest(int atX, int /*y*/) override { return atX < width / 2; }
    } front;
    stage.Add(a, {0, 0, 64, 48});
    stage.Add(front, {10, 10, 40, 30});
    front.insets.left = 2;
    b.Resize(30, 5, 5, 5);
    front.AddWidget(&b);
    const auto at = [&](int x, int y) { return manager.GetWidgetAt(x, y).widget; };

    EXPECT_EQ(at(11, 20), &a);
    EXPECT_EQ(at(12, 20), &front);
    EXPECT_EQ(at(35, 20), &a);
    EXPECT_EQ(manager.GetWidgetAt(41, 17).local, (Point{1, 2}));
    front.hitTestable = false;
    EXPECT_EQ(at(12, 20), &a);
    EXPECT_EQ(at(41, 17), &b);
    b.SetDisabled(true);
    EXPECT_EQ(at(41, 17), nullptr);
    front.SetVisible(false);
    EXPECT_EQ(at(41, 17), &a);
}

TEST_F(WidgetTree, AnOpaqueWidgetSparesWhatIsBehindItARedraw) {
    Probe glass(Color(0, 0, 255, 128));
    stage.Add(a, {0, 0, 64, 48});
    stage.Add(b, {5, 5, 59, 40});
    stage.Add(glass, {50, 10, 30, 10});
    EXPECT_TRUE(manager.DrawScreen());
    EXPECT_FALSE(manager.DrawScreen());
    glass.Invalidate();
    stage.Draw();
    EXPECT_THAT((std::array{a.drawCount, b.drawCount, glass.drawCount}), ElementsAre(1, 2, 2));
}

TEST_F(WidgetTree, PartialRedrawsEqualAFullRedraw) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto anyRect = [&] { return Rect{below(60) - 5, below(44) - 5, 2 + below(30), 2 + below(24)}; };

    stage.Add(a, {0, 0, 64, 48});
    a.zOrder = -1;
    std::deque<Probe> probes;
    for (int i = 0; i < 10; ++i) {
        Probe& probe = probes.emplace_back(Color(below(256), below(256), below(256), i % 3 == 2 ? 128 : 255));
        probe.ResizeTo(anyRect());
    }
    // The last three are children of the first three.
    const auto ownerOf = [&](int i) -> WidgetContainer* {
        if (i < 7) return &manager;
        return &probes[i - 7];
    };

    for (int frame = 0; frame < 3000; ++frame) {
        for (int changes = 1 + below(3); changes > 0; --changes) {
            const int i = below(10);
            Probe& probe = probes[i];
            switch (below(8)) {
                case 0: probe.ResizeTo(anyRect()); break;
                case 1: probe.SetVisible(!probe.visible); break;
                case 2: ownerOf(i)->RaiseToTop(&probe); break;
                case 3: ownerOf(i)->LowerToBottom(&probe); break;
                case 4: ownerOf(i)->RemoveWidget(&probe); break;
                case 5:
                    probe.fill.red = below(256);
                    probe.Invalidate();
                    break;
                default: ownerOf(i)->AddWidget(&probe);
            }
        }
        const std::vector<uint32_t> partial = stage.Draw();
        ASSERT_TRUE(partial == stage.DrawAll()) << "frame " << frame;
    }
}

TEST_F(WidgetTree, OverlaysLieOverEqualPrioritiesAndUnderHigherOnes) {
    struct Painter : Probe {
        void Draw(Graphics* /*g*/) override { QueueOverlay(); }
        void DrawOverlay(Graphics* g) override {
            g->SetColor({255, 0, 0});
            g->FillRect(0, 0, 100, 100);
        }
    } painter;
    b.priority = 1;
    stage.Add(painter, {5, 5, 1, 1});
    stage.Add(a, {0, 0, 30, 30});
    stage.Add(b, {20, 20, 10, 10});
    EXPECT_EQ(stage.ColorAt({4, 4}), 0xFFFFFFu);
    EXPECT_EQ(stage.ColorAt({5, 5}), 0xFF0000u);
    EXPECT_EQ(stage.ColorAt({25, 25}), 0xFFFFFFu);

    painter.SetVisible(false);
    painter.QueueOverlay();
    EXPECT_EQ(stage.ColorAt({5, 5}), 0xFFFFFFu) << "queued outside a pass";
}

TEST_F(WidgetTree, DrawsShadowedLinesAndDigitStrips) {
    test::BlockFont font;
    Graphics g(&stage.screen);
    g.SetFont(&font);
    a.Resize(0, 0, 64, 48);
    EXPECT_EQ(a.DrawCenteredShadowLineA(&g, 20, "ab", {255, 0, 0}, {0, 0, 255}, {-1, 2}),
              Rect(23, 10, 17, 14));
    EXPECT_EQ(stage.ColorAt({24, 12}), 0xFF0000u);
    EXPECT_EQ(stage.ColorAt({23, 12}), 0x0000FFu);

    MemoryImage strip;
    strip.Create(10, 1);
    for (uint32_t digit = 0; digit < 10; ++digit) strip.GetBits()[digit] = 0xFF000000 + 0x10 * digit;
    strip.MarkBitsChanged();
    Widget::DrawDigitStripNumber(&g, 2'000'000'047, 0, 40, &strip, 1);
    EXPECT_THAT(stage.ColorAt({0, 40}), test::LooksLike(0x20));
    EXPECT_EQ(stage.ColorAt({1, 40}), 0u);
    EXPECT_THAT(stage.ColorAt({16, 40}), test::LooksLike(0x40));
    EXPECT_THAT(stage.ColorAt({18, 40}), test::LooksLike(0x70));
}

}  // namespace
}  // namespace Lark
