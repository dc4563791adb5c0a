#include <gmock/gmock.h>

#include "graphic/composite_effector.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/graphic.h"
#include "support/fake_game.h"

namespace graphic {
namespace {

using Lark::PointF;

struct Probe : Cloneable<Probe> {
    using Cloneable::Cloneable;
    void OnStart() override { calls += '('; }
    void Step() override { calls += 's'; }
    void OnFinish() override { calls += ')'; }
    std::string calls;
};

TEST(Effector, ActsOnlyWhileItsWindowIsOpen) {
    const struct {
        TimeWindow window;
        float step;
        std::string calls;
    } cases[] = {
        {{1, 2}, 0.5f, "(sss)"}, {{1, 2}, 3, "s)"}, {{1, 1}, 0.5f, "s)"}, {{1, 2, true}, 3, "(ssssss"}};
    for (const auto& [window, step, calls] : cases) {
        EmptyGraphic graphic;
        const auto probe = refs::make_counted<Probe>(window);
        graphic.AddEffector(probe);
        for (int update = 0; update < 5; ++update) graphic.Update(step);
        EXPECT_EQ(probe->calls, calls);
        EXPECT_EQ(graphic.effectors.size(), window.endless ? 1u : 0u);
    }
}

TEST(Effector, EachKindIsHalfwayAtHalfTime) {
    EmptyGraphic graphic;
    graphic.Add<ColorizeEffector>({0, 1}, Lark::Color::Black, Lark::Color(100, 50, 9));
    graphic.Add<AlphaEffector>({0, 1}, 0, 255);
    graphic.Add<ScaleAdvEffector>({0, 1}, PointF{1, 2}, PointF{3, 6});
    graphic.Add<OffsetEffector>({0, 1}, PointF{}, PointF{100, 0}, Eased<modifiers::SinExpand>());
    graphic.Add<ArcMoveVerticalEffector>({0, 1}, PointF{}, PointF{0, 80}, 30);
    graphic.Update(0.5f);
    EXPECT_EQ(graphic.color, Lark::Color(50, 25, 4, 127));
    EXPECT_EQ(graphic.scale, (PointF{2, 4}));
    EXPECT_NEAR(graphic.offset.x, 29.289f, 1e-3);
    EXPECT_EQ(graphic.center, (PointF{30, 40}));
}

TEST(Effector, SwingsAndDriftsForEver) {
    EmptyGraphic graphic;
    graphic.AddEffector(refs::make_counted<MegaScaleEffector>(1, 2, 0.5f));
    for (int update = 0; update < 6; ++update) graphic.Update(0.125f);
    EXPECT_EQ(graphic.scale.x, 1.5f);

    graphic.Add<FloatEffector>({.endless = true}, Lark::Rect(0, 0, 30, 30), 100);
    float travelled = 0;
    for (int update = 0; update < 500; ++update) {
        const PointF before = graphic.offset;
        graphic.Update(0.01f);
        ASSERT_LE(Distance(before, graphic.offset), 1.01f);
        ASSERT_TRUE(Lark::Rect(0, 0, 31, 31).Contains(ToPoint(graphic.offset)));
        travelled += Distance(before, graphic.offset);
    }
    EXPECT_GT(travelled, 450);
    EXPECT_TRUE(graphic.AreEffectorsDone());
}

TEST(Effector, FinishingGivesUpOnAnAbsurdLength) {
    EmptyGraphic graphic;
    graphic.Add<AlphaEffector>({0, 1e30f}, 255, 0);
    graphic.FinishEffectors();
    EXPECT_TRUE(graphic.AreEffectorsDone());
}

TEST(CompositeEffector, RunsItsChildrenAtOnceAndRestsForItsDelay) {
    test::FakeGame game;
    CompositeEffector list;
    list.LoadFromXml(game.Element("E", R"(<E timeout="2">
        <Effect name="move" end="1" src="5" dst_y="-20" func="dec"/>
        <Effect name="alpha" end="0.5" src="255" dst="12.9"/><Effect name="fade" end="9"/></E>)"));
    EmptyGraphic graphic;
    graphic.SetPosition({100, 100});
    graphic.SetEffector(list.Clone());
    graphic.Update(0);
    EXPECT_EQ(graphic.center, (PointF{105, 105}));
    graphic.Update(2.5f);
    EXPECT_EQ(graphic.center, (PointF{100, 80}));
    EXPECT_EQ(graphic.color.alpha, 12);
    EXPECT_FALSE(graphic.AreEffectorsDone());
    graphic.Update(0.5f);
    EXPECT_TRUE(graphic.effectors.empty());
}

}  // namespace
}  // namespace graphic
