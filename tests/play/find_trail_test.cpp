// The sparks that follow a find to the list set out from where the player found it, on every screen of a
// scene.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ispy/effect_layer.h"
#include "ispy/layer.h"
#include "ispy/level.h"
#include "ispy/object.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "support/pictures.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::ScenePlayer;

/// A channel that changes by this much, of 255, shows the change plainly.
constexpr int kPlainChange = 40;
/// So many pixels of sparks make a trail that a player sees.
constexpr size_t kSeen = 30;
/// Sparks that the scene's things show of their own, such as an effect on one of its pictures, wander this
/// far from where they showed.
constexpr int kWander = 16;
/// The time between the frames that are looked at.
constexpr int kStepMs = 20;
/// As long as a spark takes from the list to the flask.
constexpr int kToFlask = 1000;

bool DiffersPlainly(uint32_t one, uint32_t other) {
    return test::DiffersBy(one, other, kPlainChange);
}

/// Where the play area shows the particles of the find and of the panel in this frame: what changes when eye
/// candy is turned off. The scene's own effects, such as a fire's embers, are left out of both frames: how
/// far their sparks fly is theirs to choose by chance.
std::vector<Lark::Point> SparksShowing(test::AppDriver& driver, Tallis2App& app, ISpyBaseBoard& board) {
    PlayerProfile& profile = GameServices::Instance().GetProfile();
    std::vector<ispy::Layer*> sceneEffects;
    for (const auto& layer : board.GetScene().GetLayers()) {
        if (dynamic_cast<ispy::EffectLayer*>(layer.get()) && layer->visible)
            sceneEffects.push_back(layer.get());
    }
    for (ispy::Layer* layer : sceneEffects) layer->visible = false;
    const auto frame = [&] {
        app.GetWidgetManager()->InvalidateTree();
        return driver.Frame();
    };
    const ImageLib::Image with = frame();
    profile.disableEyeCandies = true;
    const ImageLib::Image without = frame();
    profile.disableEyeCandies = false;
    for (ispy::Layer* layer : sceneEffects) layer->visible = true;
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

/// Where sparks have shown, spread by how far sparks wander.
class SparkMap {
public:
    SparkMap(int width, int height)
        : width(width), height(height), taken(static_cast<size_t>(width) * height) {}

    void Add(const std::vector<Lark::Point>& points) {
        for (const Lark::Point point : points) {
            for (int y = std::max(point.y - kWander, 0); y <= std::min(point.y + kWander, height - 1); ++y) {
                for (int x = std::max(point.x - kWander, 0); x <= std::min(point.x + kWander, width - 1); ++x)
                    taken[static_cast<size_t>(y) * width + x] = true;
            }
        }
    }
    [[nodiscard]] bool Has(Lark::Point point) const {
        return taken[static_cast<size_t>(point.y) * width + point.x];
    }

private:
    int width;
    int height;
    std::vector<bool> taken;
};

/// The first of the points that lie outside the rectangle, if any.
std::optional<Lark::Point> FirstOutside(const std::vector<Lark::Point>& points, const Lark::Rect& rect) {
    const auto outside =
        std::ranges::find_if(points, [&](Lark::Point point) { return !rect.Contains(point.x, point.y); });
    if (outside == points.end()) return std::nullopt;
    return *outside;
}

/// Finds something the list asks for. Expects the first sparks that follow it to show round it, and the
/// spark that its finished task then sends to the flask to keep to the panel: in the scene it would read
/// as a trail out of one spot of the room, whatever was found.
void ExpectTrailToSetOutFromAFind(test::AppDriver& driver, Tallis2App& app, QvISpyBoard& board,
                                  const std::string& where) {
    SCOPED_TRACE(where);
    const ImageLib::Image shape = driver.Frame();
    const int width = shape.width;
    // The sparks that the scene's things show of their own.
    SparkMap sceneSparks(width, shape.height);
    for (int frame = 0; frame < 40; ++frame) {
        sceneSparks.Add(SparksShowing(driver, app, board));
        driver.Advance(kStepMs);
    }
    const auto newSparks = [&](const SparkMap& known) {
        std::vector<Lark::Point> points;
        std::ranges::copy_if(SparksShowing(driver, app, board), std::back_inserter(points),
                             [&](Lark::Point point) { return !known.Has(point); });
        return points;
    };
    // A find that goes to the satchel flies to the satchel's page, and sends no spark.
    int listed = 0;
    while (listed < board.taskPanel->GetCellCount() &&
           !(board.taskPanel->GetCellTask(listed) && !board.taskPanel->GetCellTask(listed)->objects.empty() &&
             !board.taskPanel->GetCellTask(listed)->objects.front()->HasInventoryItem()))
        ++listed;
    ASSERT_LT(listed, board.taskPanel->GetCellCount()) << "the list asks for something";
    const auto* task = board.taskPanel->GetCellTask(listed);
    const ispy::Object& find = *task->objects.front();
    const Lark::Rect bounds = ispy::GetScreenBounds(find);
    const int size = std::max(bounds.width, bounds.height);
    const Lark::Rect near{bounds.x - size, bounds.y - size, bounds.width + 2 * size,
                          bounds.height + 2 * size};

    driver.Click(test::PointOn(board.GetController(), find));
    ASSERT_TRUE(find.found);
    std::vector<Lark::Point> first;
    int flown = 0;
    for (; flown < ScenePlayer::kFlight && first.size() < kSeen; flown += kStepMs) {
        driver.Advance(kStepMs);
        first = newSparks(sceneSparks);
    }
    ASSERT_GE(first.size(), kSeen) << "sparks follow the " << find.name;
    const auto far =
        std::ranges::count_if(first, [&](Lark::Point point) { return !near.Contains(point.x, point.y); });
    const Lark::Point example = FirstOutside(first, near).value_or(Lark::Point{});
    EXPECT_LE(far, static_cast<long>(first.size() / 10))
        << far << " of the " << first.size() << " pixels of the first sparks after the " << find.name
        << " lie farther from it than its size, such as " << example.x << "," << example.y << "; it lay at "
        << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height;

    // Once the find has landed on the list, its task sends a spark from its cell to the flask, at the
    // right end of the panel. What then shows afresh in the scene to the right of the cell is that spark.
    // The sparks that the find itself leaves on its way stay where they were shed until they die.
    SparkMap known = sceneSparks;
    while (std::ranges::count(board.GetController().GetObjectsUnderWay(), &find) > 0) {
        ASSERT_LT(flown += kStepMs, ScenePlayer::kFlight) << "the " << find.name << " lands on the list";
        known.Add(newSparks(sceneSparks));
        driver.Advance(kStepMs);
    }
    const Lark::Rect cell = board.taskPanel->GetCellRect(listed);
    const Lark::Rect wayToTheFlask{cell.Right() + size, 0, width, cell.y - size / 2};
    size_t inScene = 0;
    Lark::Point shown;
    for (int elapsed = 0; elapsed < kToFlask; elapsed += kStepMs) {
        driver.Advance(kStepMs);
        for (const Lark::Point point : newSparks(known)) {
            if (!wayToTheFlask.Contains(point.x, point.y)) continue;
            if (inScene++ == 0) shown = point;
        }
    }
    EXPECT_EQ(inScene, 0U) << "the spark that the " << find.name << "'s task sends to the flask flies "
                           << "through the scene, such as at " << shown.x << "," << shown.y
                           << ", above the list at " << cell.y;
    driver.FastForward(ScenePlayer::kFlight);
}

TEST_F(Play, FindTrailSetsOutFromTheFindInAScene) {
    Open("STUDY");
    driver.FastForward(3000);
    ReadOn(500);
    driver.FastForward(2500);
    ReadOn();
    ExpectTrailToSetOutFromAFind(driver, app, Current<QvISpyBoard>(), "study");
}

TEST_F(Play, FindTrailSetsOutFromTheFindOnEveryScreenOfAScene) {
    auto& board = Enter<QvISpyBoard>("DOWNSTAIRS");
    ExpectTrailToSetOutFromAFind(driver, app, board, "first screen");
    const ScenePlayer player(driver, board);
    player.FindAll();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    ReadOn();
    ExpectTrailToSetOutFromAFind(driver, app, board, "second screen");
}

}  // namespace
