// Whatever the player does, no level crashes or keeps the mouse.

#include <random>

#include "game/level_factory.h"
#include "play/play_driver.h"

namespace {

class RandomInput : public Play, public testing::WithParamInterface<int> {};

/// Each share is a test of its own; fewer would each take long on a busy machine.
constexpr int kShares = 16;

TEST_P(RandomInput, LeavesEveryLevelSound) {
    const std::vector<LevelRecord>& levels = app.GetLevelFactory().GetLevels();
    for (size_t index = GetParam(); index < levels.size(); index += kShares) {
        SCOPED_TRACE(levels[index].name);
        std::mt19937 random(index);
        const auto anywhere = [&] {
            return Lark::Point{static_cast<int>(random() % 1024), static_cast<int>(random() % 768)};
        };
        Open(levels[index].name);
        for (int event = 0; event < 120 && !HasLeftLevel(); ++event) {
            const Lark::Point at = anywhere();
            switch (random() % 8) {
                case 0: driver.Drag(at, anywhere(), 2); break;
                case 1: driver.Click(at, test::AppDriver::Button::Right); break;
                case 2: driver.FastForward(500); break;
                default: driver.Click(at);
            }
        }
        app.GotoLevelMap();
        driver.Advance(100);
        EXPECT_FALSE(app.IsInputLocked());
    }
}

INSTANTIATE_TEST_SUITE_P(Play, RandomInput, testing::Range(0, kShares));

}  // namespace
