// The sparks that follow a find to the list set out from where the player found it, on every screen of a
// scene.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ispy/layer.h"
#include "ispy/object.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::ScenePlayer;

/// A channel that changes by this much, of 255, shows the change plainly.
constexpr int kPlainChange = 40;
/// So many pixels of sparks make a trail that a player sees.
constexpr size_t kSeen = 30;
/// Sparks that the scene shows of its own, a fire's or a candle's, wander this far from where they showed.
constexpr int kWander = 16;
/// The time between the frames that are looked at.
constexpr int kStepMs = 20;

int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

bool DiffersPlainly(uint32_t one, uint32_t other) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(Channel(one, shift) - Channel(other, shift)) >= kPlainChange;
    });
}

/// Where the play area shows particles in this frame: what changes when eye candy is turned off.
std::vector<Lark::Point> SparksShowing(test::AppDriver& driver, Tallis2App& app, ISpyBaseBoard& board) {
    PlayerProfile& profile = GameServices::Instance().GetProfile();
    const auto frame = [&] {
        app.GetWidgetManager()->InvalidateTree();
        return driver.Frame();
    };
    const ImageLib::Image with = frame();
    profile.disableEyeCandies = true;
    const ImageLib::Image without = frame();
    profile.disableEyeCandies = false;
    std::vector<Lark::Point> points;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const auto at = static_cast<size_t>(y) * with.width + x;
            if (board.GetController().IsInPlayArea(x, y) &&
                DiffersPlainly(with.pixels[at], without.pixels[at]))
                points.push_back({x, y});
        }
    }
    return points;
}

/// The sparks that the scene shows before anything is found, spread by how far they wander.
std::vector<bool> SceneSparks(test::AppDriver& driver, Tallis2App& app, ISpyBaseBoard& board) {
    const ImageLib::Image shape = driver.Frame();
    const int width = shape.width;
    const int height = shape.height;
    std::vector<bool> taken(static_cast<size_t>(width) * height);
    for (int frame = 0; frame < 40; ++frame) {
        for (const Lark::Point point : SparksShowing(driver, app, board)) {
            for (int y = std::max(point.y - kWander, 0); y <= std::min(point.y + kWander, height - 1); ++y) {
                for (int x = std::max(point.x - kWander, 0); x <= std::min(point.x + kWander, width - 1); ++x)
                    taken[static_cast<size_t>(y) * width + x] = true;
            }
        }
        driver.Advance(kStepMs);
    }
    return taken;
}

class FindTrail : public Play {
protected:
    /// Finds something the list asks for, and expects the first sparks that follow it to show round it.
    void ExpectTrailToSetOutFromAFind(const std::string& where) {
        SCOPED_TRACE(where);
        auto& board = Current<QvISpyBoard>();
        const int width = driver.Frame().width;
        const std::vector<bool> sceneSparks = SceneSparks(driver, app, board);
        const auto* task = board.taskPanel->GetCellTask(0);
        ASSERT_TRUE(task && !task->objects.empty());
        const ispy::Object& find = *task->objects.front();
        const Lark::Rect bounds = ispy::GetScreenBounds(find);
        const int size = std::max(bounds.width, bounds.height);
        const Lark::Rect near{bounds.x - size, bounds.y - size, bounds.width + 2 * size,
                              bounds.height + 2 * size};

        driver.Click(test::PointOn(board.GetController(), find));
        ASSERT_TRUE(find.found);
        std::vector<Lark::Point> first;
        for (int elapsed = 0; elapsed < ScenePlayer::kFlight && first.size() < kSeen; elapsed += kStepMs) {
            driver.Advance(kStepMs);
            first.clear();
            std::ranges::copy_if(SparksShowing(driver, app, board), std::back_inserter(first),
                                 [&](Lark::Point point) {
                                     return !sceneSparks[static_cast<size_t>(point.y) * width + point.x];
                                 });
        }
        ASSERT_GE(first.size(), kSeen) << "sparks follow the " << find.name;
        const auto far =
            std::ranges::count_if(first, [&](Lark::Point point) { return !near.Contains(point.x, point.y); });
        const Lark::Point example =
            *std::ranges::find_if(first, [&](Lark::Point point) { return !near.Contains(point.x, point.y); });
        EXPECT_LE(far, static_cast<long>(first.size() / 10))
            << far << " of the " << first.size() << " pixels of the first sparks after the " << find.name
            << " lie farther from it than its size, such as " << example.x << "," << example.y
            << "; it lay at " << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height;
        driver.FastForward(ScenePlayer::kFlight);
    }
};

TEST_F(FindTrail, SetsOutFromTheFindInAScene) {
    Open("STUDY");
    driver.FastForward(3000);
    ReadOn(500);
    driver.FastForward(2500);
    ReadOn();
    ExpectTrailToSetOutFromAFind("study");
}

TEST_F(FindTrail, SetsOutFromTheFindOnEveryScreenOfAScene) {
    auto& board = Enter<QvISpyBoard>("DOWNSTAIRS");
    ExpectTrailToSetOutFromAFind("first screen");
    const ScenePlayer player(driver, board);
    player.FindAll();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    ReadOn();
    ExpectTrailToSetOutFromAFind("second screen");
}

}  // namespace
