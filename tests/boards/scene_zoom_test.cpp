// The Zoom action of a scene, steering a real snapshot.
#include "boards/effects/zoom_snapshot.h"
#include "ispy/scene_fixture.h"
#include "support/widget_stage.h"

namespace {

class SceneZoomTest : public test::SceneTest {
protected:
    SceneZoomTest() { stage.Add(board, game.GetScreenRect()); }
    ~SceneZoomTest() override { stage.manager.RemoveWidget(&board); }

    test::WidgetStage stage{1024, 768};
};

bool EndsWithinFiveSeconds(ZoomSnapshot& zoom) {
    for (int step = 0; step < 500; ++step) {
        if (zoom.Update(kTimeStep)) return true;
    }
    return false;
}

TEST_F(SceneZoomTest, TheSnapshotStaysUntilTheClickAndGivesTheMouseBack) {
    Load("<Layer name='box' path='red'/>", R"(<Object name='box'><Click><Action name='Zoom'>
        <Click rect='100 200 50 40'/><Action name='ChangeFlag' set='seen'/></Action></Click></Object>)");
    ASSERT_TRUE(Click(50, 50));
    ZoomSnapshot zoom({}, {0, 0, 100, 100}, game.GetScreenRect(), 1, 1, board.zoomHandler);
    EXPECT_FALSE(EndsWithinFiveSeconds(zoom));
    EXPECT_FALSE(game.IsInputLocked());
    EXPECT_FALSE(level->flags.HasFlag("seen"));

    stage.Click({149, 239});
    EXPECT_TRUE(game.IsInputLocked());
    EXPECT_TRUE(EndsWithinFiveSeconds(zoom));
    EXPECT_FALSE(game.IsInputLocked());
    EXPECT_TRUE(level->flags.HasFlag("seen"));
}

}  // namespace
