#include "ui/widgets/flash_widget.h"

#include <gmock/gmock.h>

#include "probe.h"
#include "support/widget_stage.h"

namespace Lark {
namespace {

using test::Events;
using test::LooksLike;
using testing::ElementsAre;
using MouseEvent = FlashPlayer::MouseEvent;

/// Its movie is a ten-pixel square of one colour.
struct FakePlayer : FlashPlayer {
    explicit FakePlayer(FlashSite& site) : site(site) {}

    void SetMovie(const std::string& path) override { movie = path; }
    void SetQuality(const std::string& /*quality*/) override {}
    void SetSize(int /*width*/, int /*height*/) override {}
    bool Play() override { return playing = !movie.ends_with("broken.swf"); }
    void StopPlay() override { playing = false; }
    void Rewind() override { frame = 0; }
    void GotoFrame(int to) override { frame = to; }
    bool IsPlaying() override { return playing; }
    int CurrentFrame() override { return frame; }
    std::string GetVariable(const std::string& name) override { return name; }
    void Render(Graphics* g) override {
        g->SetColor(color);
        g->FillRect(0, 0, 10, 10);
    }
    void SendMouse(MouseEvent event, Point at) override { mouse.emplace_back(event, at); }
    std::optional<CursorKind> GetCursor() override { return CursorKind::Text; }

    FlashSite& site;
    std::string movie;
    bool playing = false;
    int frame = 0;
    Color color{255, 0, 0};
    std::vector<std::pair<MouseEvent, Point>> mouse;
};

struct StageWithPlayer : test::WidgetStage {
    std::unique_ptr<FlashPlayer> CreateFlashPlayer(FlashSite& site) override {
        auto made = std::make_unique<FakePlayer>(site);
        player = made.get();
        return made;
    }
    FakePlayer* player = nullptr;
};

class FlashMovie : public testing::Test, public FlashListener {
protected:
    FlashMovie() {
        widget.listener = this;
        stage.Add(widget, {100, 100, 20, 20});
    }

    void OnFlashEnded(int /*id*/) override { heard.push_back("ended"); }
    void OnFlashCommand(int /*id*/, const std::string& command, const std::string& args) override {
        heard.push_back(command + " " + args);
    }

    StageWithPlayer stage;
    FlashWidget widget;
    FakePlayer& player = *stage.player;
    Events heard;
};

TEST_F(FlashMovie, PlaysToItsEndAndReportsIt) {
    widget.LoadMovie("broken.swf");
    EXPECT_EQ(widget.state, FlashWidget::State::Stopped);
    widget.LoadMovie("intro.swf");
    EXPECT_THAT(player.movie, testing::MatchesRegex("/.*/intro.swf"));
    stage.Update();
    player.site.OnMovieCommand("sound", "bell");
    player.playing = false;
    stage.Update(2);
    EXPECT_EQ(heard, (Events{"sound bell", "ended"}));
    widget.Pause();
    widget.Resume();
    EXPECT_FALSE(widget.IsPlaying());
}

TEST_F(FlashMovie, PausesNestWithThoseOfAnInactiveApplication) {
    widget.Pause();
    widget.LoadMovie("intro.swf");
    stage.Update();
    stage.manager.OnAppFocusLost();
    stage.Update(3);
    widget.Resume();
    EXPECT_FALSE(widget.IsPlaying());
    stage.manager.OnAppFocusGained();
    stage.Update();
    EXPECT_TRUE(widget.IsPlaying());

    widget.autoPause = false;
    stage.manager.OnAppFocusLost();
    stage.Update();
    EXPECT_TRUE(widget.IsPlaying());
    EXPECT_EQ(heard, Events{});
}

TEST_F(FlashMovie, RendersOnlyWhatThePlayerAsksFor) {
    widget.backdropColor = {0, 0, 255};
    EXPECT_THAT(stage.ColorAt({115, 115}), LooksLike(0x0000FFu));
    player.color = {0, 255, 0};
    player.site.InvalidateMovie(Rect(0, 0, 2, 2));
    player.site.InvalidateMovie(Rect(4, 4, 2, 2));
    stage.Update();
    EXPECT_THAT(stage.ColorAt({103, 103}), LooksLike(0x00FF00u));
    EXPECT_THAT(stage.ColorAt({108, 108}), LooksLike(0xFF0000u));
    widget.Resize(100, 100, 30, 30);
    EXPECT_THAT(stage.ColorAt({108, 108}), LooksLike(0x00FF00u));
}

TEST_F(FlashMovie, ForwardsTheLeftButtonAndShowsTheMoviesCursor) {
    stage.Click({101, 102}, kRightClick);
    stage.Drag({101, 102}, {103, 104});
    EXPECT_EQ(stage.overrideCursor, CursorKind::Text);
    stage.MoveTo({0, 0});
    EXPECT_EQ(stage.overrideCursor, std::nullopt);
    using Sent = std::pair<MouseEvent, Point>;
    EXPECT_THAT(player.mouse,
                ElementsAre(Sent(MouseEvent::Move, {1, 2}), Sent(MouseEvent::LeftDown, {1, 2}),
                            Sent(MouseEvent::LeftDrag, {3, 4}), Sent(MouseEvent::LeftUp, {3, 4}),
                            Sent(MouseEvent::Move, {-1, -1})));
}

TEST(FlashWithoutPlayer, DoesNothing) {
    test::WidgetStage stage;
    FlashWidget widget;
    stage.Add(widget, {0, 0, 20, 20});
    widget.LoadMovie("intro.swf");
    widget.Pause();
    widget.Resume();
    stage.Click({5, 5});
    stage.Update();
    stage.Draw();
    EXPECT_EQ(widget.state, FlashWidget::State::Stopped);
    EXPECT_EQ(widget.GetCurrentFrame(), -1);
}

}  // namespace
}  // namespace Lark
