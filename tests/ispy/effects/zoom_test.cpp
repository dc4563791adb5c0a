#include "../scene_fixture.h"
#include "ispy/zoom_handler.h"
#include "spark_file.h"
#include "support/widget_stage.h"

namespace {

class ZoomTest : public test::SceneTest {
protected:
    ZoomTest() { stage.Add(board, game.GetScreenRect()); }
    ~ZoomTest() override { stage.manager.RemoveWidget(&board); }

    /// Clicks the box and locks the input, as the board's zoom does.
    ZoomHandler& StartZoom(const std::string& click) {
        test::WriteSparkFile(game, "spark.ps");
        Load(R"(<Layer name="box" path="red"/>)",
             R"(<Object name="box"><Click action="Zoom" sound_zoom_out="whoosh">)" + click +
                 R"(<Action name="ChangeFlag" set="seen"/></Click></Object>)");
        Click(50, 50);
        game.LockInput();
        return *board.zoomHandler;
    }

    test::WidgetStage stage{1024, 768};
};

TEST_F(ZoomTest, ItWaitsForAClickInItsRectangleAndRunsItsScriptAtTheEnd) {
    ZoomHandler& zoom = StartZoom(R"(<Click rect="100, 200, 8, 4" path="spark.ps"/>)");
    ASSERT_EQ(zoom.OnZoomState(ZoomState::Holding), ZoomState::Waiting);
    EXPECT_FALSE(game.IsInputLocked());

    stage.Click({108, 203});
    for (int step = 0; step < 30; ++step) {
        ASSERT_EQ(zoom.UpdateZoom(ZoomState::Waiting, kTimeStep), ZoomState::Waiting);
    }
    zoom.DrawOverZoom(game.BeginFrame());
    EXPECT_NE(game.Pixel(104, 202), 0u);

    stage.Click({107, 203});
    EXPECT_TRUE(game.IsInputLocked());
    EXPECT_TRUE(board.children.empty());
    EXPECT_EQ(zoom.UpdateZoom(ZoomState::Waiting, kTimeStep), ZoomState::ZoomingOut);
    zoom.OnZoomState(ZoomState::ZoomingOut);
    EXPECT_THAT(game.sounds.played, testing::ElementsAre("whoosh"));
    EXPECT_FALSE(level->flags.HasFlag("seen"));
    zoom.OnZoomState(ZoomState::Ended);
    EXPECT_TRUE(level->flags.HasFlag("seen"));
}

TEST_F(ZoomTest, WithNothingToClickItOnlyHolds) {
    for (const char* click : {"", R"(<Click rect="junk"/>)"}) {
        EXPECT_EQ(StartZoom(click).OnZoomState(ZoomState::Holding), ZoomState::Holding);
    }
}

TEST_F(ZoomTest, ALevelThatGoesWhileItWaitsLeavesNoWidgetBehind) {
    StartZoom(R"(<Click rect="0, 0, 9, 9"/>)").OnZoomState(ZoomState::Holding);
    EXPECT_EQ(board.children.size(), 1u);
    level.reset();
    EXPECT_TRUE(board.children.empty());
}

}  // namespace
