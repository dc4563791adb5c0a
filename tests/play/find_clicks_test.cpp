// A click on any part of a find that the screen shows finds it, wherever other things lie over the rest of
// it.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/ispy_base_board.h"
#include "ispy/layer.h"
#include "ispy/object.h"
#include "play/play_driver.h"
#include "play/scene_player.h"

namespace {

/// A channel that changes by this much, of 255, shows the change plainly.
constexpr int kPlainChange = 24;
/// Of what shows, at most this share may take the click of another thing: the soft rims of what lies over it.
constexpr double kRims = 0.05;

int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

bool DiffersPlainly(uint32_t one, uint32_t other) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(Channel(one, shift) - Channel(other, shift)) >= kPlainChange;
    });
}

/// The points of the play area where the frame shows the object's picture: where the picture is opaque and
/// the frame changes plainly when the picture is taken away.
std::vector<Lark::Point> PointsShowing(test::AppDriver& driver, ISpyBaseBoard& board, ispy::Object& object) {
    ispy::Layer& layer = *object.GetCurrentLayer();
    const auto frame = [&] {
        board.dirty = true;
        return driver.Frame();
    };
    const ImageLib::Image with = frame();
    layer.visible = false;
    const ImageLib::Image without = frame();
    layer.visible = true;
    const Lark::Rect box = ispy::GetScreenBounds(object);
    const Lark::Point corner = ToPoint(board.GetScene().WorldToScreen(layer.picture->GetDrawPosition()));
    std::vector<Lark::Point> points;
    for (int y = std::max(box.y, 0); y < std::min(box.Bottom(), with.height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.Right(), with.width); ++x) {
            const auto at = static_cast<size_t>(y) * with.width + x;
            if (board.GetController().IsInPlayArea(x, y) &&
                ispy::GetImagePixel(layer.picture->GetImage(), y - corner.y, x - corner.x).alpha == 255 &&
                DiffersPlainly(with.pixels[at], without.pixels[at]))
                points.push_back({x, y});
        }
    }
    return points;
}

/// What shows of it that lies farthest from the middle of what shows: a blade's tip, a bell, a shank's end.
Lark::Point Outermost(const std::vector<Lark::Point>& points) {
    double x = 0, y = 0;
    for (const Lark::Point point : points) x += point.x, y += point.y;
    x /= static_cast<double>(points.size()), y /= static_cast<double>(points.size());
    return *std::ranges::max_element(points, {}, [&](Lark::Point point) {
        return (point.x - x) * (point.x - x) + (point.y - y) * (point.y - y);
    });
}

/// Where a click finds nothing, or another thing.
std::vector<Lark::Point> Unclicked(const ISpyBaseBoard& board, const ispy::Object& object,
                                   const std::vector<Lark::Point>& points) {
    std::vector<Lark::Point> missed;
    std::ranges::copy_if(points, std::back_inserter(missed), [&](Lark::Point point) {
        return board.GetScene().ObjectAt(point.x, point.y) != &object;
    });
    return missed;
}

/// Expects a click on any point that shows of the find, but for its rims, to take it; returns those points.
std::vector<Lark::Point> ExpectEveryPointShowingToTakeIt(test::AppDriver& driver, ISpyBaseBoard& board,
                                                         ispy::Object& find) {
    std::vector<Lark::Point> shown = PointsShowing(driver, board, find);
    EXPECT_GT(shown.size(), 100U) << "it shows";
    const std::vector<Lark::Point> missed = Unclicked(board, find, shown);
    const Lark::Point example = missed.empty() ? Lark::Point{} : missed.front();
    EXPECT_LE(static_cast<double>(missed.size()), kRims * static_cast<double>(shown.size()))
        << missed.size() << " of " << shown.size() << " points that show it take no click on it, such as "
        << example.x << "," << example.y;
    return shown;
}

/// Expects a click on what shows of the find to take it, and clicks the outermost part of it that shows, and
/// then the partner that a pairs level asks for with it.
void ExpectWhatShowsToFindIt(test::AppDriver& driver, ISpyBaseBoard& board, const char* name,
                             const char* partner = nullptr) {
    SCOPED_TRACE(name);
    ispy::Object& find = *board.GetScene().FindObject(name);
    const std::vector<Lark::Point> shown = ExpectEveryPointShowingToTakeIt(driver, board, find);
    if (shown.empty()) return;

    driver.Click(Outermost(shown));
    if (partner) driver.Click(test::PointOn(board.GetController(), *board.GetScene().FindObject(partner)));
    EXPECT_TRUE(find.found) << "a click at the outermost part of it that shows finds it";
    driver.FastForward(test::ScenePlayer::kFlight);
}

}  // namespace

// A dagger whose hilt and blade show above and below a letter.
TEST_F(Play, AClickOnADaggersBladeThatShowsFindsIt) {
    ExpectWhatShowsToFindIt(driver, Enter<ISpyBaseBoard>("DOWNSTAIRS"), "dagger");
}

// A hockey stick leaning on the bench, partly behind a suitcase and a chair.
TEST_F(Play, AClickOnAHockeySticksBladeThatShowsFindsIt) {
    auto& board = Enter<EarlierISpyBoard>("ATTIC_SHADOWS");
    const ispy::Object& stick = *board.GetScene().FindObject("stick");
    // Only what the slots show can be found, and the stick is dealt last.
    const auto listed = [&] { return std::ranges::count(board.GetFindList().GetShown(), &stick) > 0; };
    for (int round = 0; round < 12 && !listed(); ++round) {
        for (const ispy::Object* shown : board.GetFindList().GetShown()) {
            if (shown) driver.Click(test::PointOn(board.GetController(), *shown));
        }
        driver.FastForward(3500);
    }
    ExpectWhatShowsToFindIt(driver, board, "stick");
}

// An alarm clock whose rim and bells show round a basket, and an anchor whose shank shows beside a purse.
TEST_F(Play, AClickOnAPartOfAClockOrAnAnchorThatShowsFindsIt) {
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    const test::ScenePlayer player(driver, board);
    // The tutorial has its pair found before any other.
    player.ClickOn(player.Named("dove"));
    player.ClickOn(player.Named("bat"));
    driver.FastForward(test::ScenePlayer::kFlight);
    ExpectWhatShowsToFindIt(driver, board, "clock", "telephone");
    ExpectWhatShowsToFindIt(driver, board, "anchor", "magnet");
}

// A money bag whose tied top shows above a notepad, and a pick whose handle shows below a newspaper, each lit
// by the candle that the pointer carries through the dark.
TEST_F(Play, AClickOnAMoneyBagsTopOrAPicksHandleThatShowsInTheCandlelightFindsIt) {
    auto& board = Enter<QvISpyBoard>("CELLAR_DARK");
    for (const char* name : {"money_bag", "pick"}) {
        SCOPED_TRACE(name);
        ispy::Object& find = *board.GetScene().FindObject(name);
        const Lark::Rect box = ispy::GetScreenBounds(find);
        driver.MoveMouse({box.x + box.width / 2, box.y + box.height / 2});
        driver.FastForward(200);  // The candle is over it now.
        ExpectEveryPointShowingToTakeIt(driver, board, find);
    }
}
