// The clock's dial and the pictures that end a level.
#include <gmock/gmock.h>

#include <string>

#include "boards/hud/interface_timer.h"
#include "boards/showing_pictures.h"
#include "support/fake_game.h"

namespace {

class ListeningGame : public test::FakeGame {
public:
    struct : test::RecordingSoundSystem {
        void SetVolume(const std::string& /*name*/, float newVolume) override { volume = newVolume; }
        float volume = 0;
    } ear;

    AbstractSoundSystem& GetSoundSystem() override { return ear; }
};

TEST(InterfaceTimer, WarnsThroughTheLastHalfMinuteWhileItRuns) {
    ListeningGame game;
    InterfaceTimer timer(90);
    timer.Tick();
    EXPECT_EQ(timer.GetText(), "01:29");
    EXPECT_EQ(game.ear.volume, 0);

    timer.AddPenalty(nullptr, 70);
    timer.Tick();
    EXPECT_EQ(game.ear.volume, 1);
    timer.Pause();
    EXPECT_EQ(game.ear.volume, 0);
    timer.Resume();
    EXPECT_EQ(game.ear.volume, 1);

    timer.AddPenalty(nullptr, 30);
    timer.Tick();
    EXPECT_EQ(timer.GetText(), "00:00");
    EXPECT_EQ(game.ear.volume, 0);
    EXPECT_THAT(game.ear.played, testing::ElementsAre("time_dec", "low_time", "time_dec"));
}

TEST(ShowingPictures, ClickCompletesAFadeBeforeItMovesOn) {
    struct : ShowingPicturesHandler {
        void OnPicturesFinished() override { ++reports; }
        int reports = 0;
    } board;
    test::FakeGame game;
    game.AddPicture("red", 4, 4, 0xFFFF0000);
    game.AddPicture("green", 4, 4, 0xFF00FF00);
    ShowingPictures show(game.Element("EndPics", R"(<EndPics color="0000FFFF" anim_time="1">
                                                      <picture path="red"/><picture path="green"/></EndPics>)"),
                         board);
    constexpr uint32_t kRounding = 0x010101;
    for (const uint32_t seen : {0x0000FF, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x00FF00}) {
        show.ShowNext();
        show.Draw(game.BeginFrame());
        EXPECT_EQ(game.Pixel(1, 1) | kRounding, seen | kRounding);
    }
    EXPECT_EQ(board.reports, 1);
}

}  // namespace
