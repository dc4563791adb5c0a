// A click on any part of a find that the screen shows finds it, wherever other things lie over the rest of
// it.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/ispy_base_board.h"
#include "ispy/layer.h"
#include "ispy/object.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "support/pictures.h"

namespace {

/// A channel that changes by this much, of 255, shows the change plainly.
constexpr int kPlainChange = 24;
/// Of what shows, at most this share may take the click of another thing: the soft rims of what lies over it.
constexpr double kRims = 0.05;

bool DiffersPlainly(uint32_t one, uint32_t other) {
    return test::DiffersBy(one, other, kPlainChange);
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

/// Finds what the list asks for until it asks for `find` too.
void ListIt(test::AppDriver& driver, QvISpyBoard& board, ispy::Object& find) {
    const auto listed = [&] {
        std::vector<ispy::Object*> wanted;
        for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
            const auto* task = board.taskPanel->GetCellTask(cell);
            if (task && task->kind == ispy::TaskKind::Clicker)
                wanted.insert(wanted.end(), task->objects.begin(), task->objects.end());
        }
        return wanted;
    };
    for (int round = 0; round < 20 && std::ranges::count(listed(), &find) == 0; ++round) {
        const std::vector<ispy::Object*> wanted = listed();
        ASSERT_FALSE(wanted.empty()) << find.name << " is never asked for";
        driver.Click(test::PointOn(board.GetController(), *wanted.front()));
        driver.FastForward(test::ScenePlayer::kFlight);
    }
}

/// Whether a layer drawn after the find's paints at the point of the screen.
bool DrawnOver(ISpyBaseBoard& board, const ispy::Object& find, Lark::Point point) {
    const ispy::DrawList& layers = board.GetScene().GetLayers();
    const auto above = std::ranges::find_if(
        layers, [&](const auto& layer) { return layer.get() == find.GetCurrentLayer(); });
    return std::any_of(std::next(above), layers.end(), [&](const auto& layer) {
        if (!layer->visible || !layer->drawPicture) return false;
        const Lark::Point corner = ToPoint(board.GetScene().WorldToScreen(layer->picture->GetDrawPosition()));
        return ispy::GetImagePixel(layer->picture->GetImage(), point.y - corner.y, point.x - corner.x).alpha >
               0;
    });
}

/// The points that show of the find where a layer drawn over it paints too: the soft rim and the shadow round
/// the edge of what covers the rest of it, which only darken the find there.
std::vector<Lark::Point> BesideACoversEdge(ISpyBaseBoard& board, const ispy::Object& find,
                                           const std::vector<Lark::Point>& shown) {
    std::vector<Lark::Point> beside;
    std::ranges::copy_if(shown, std::back_inserter(beside),
                         [&](Lark::Point point) { return DrawnOver(board, find, point); });
    return beside;
}

/// What a player sees as a pair of spectacles, on the screen, read from their picture where nothing is drawn
/// over it: a point on each lens, one on the bridge, and the gap under the bridge between the lenses, where
/// the room shows through the frame.
struct Spectacles {
    std::vector<Lark::Point> leftLens, rightLens, bridge, gap;
};

Spectacles SpectaclesOnScreen(ISpyBaseBoard& board, const ispy::Object& find) {
    Lark::Image* picture = find.GetCurrentLayer()->picture->GetImage();
    const Lark::Point corner =
        ToPoint(board.GetScene().WorldToScreen(find.GetCurrentLayer()->picture->GetDrawPosition()));
    const int width = picture->GetWidth(), height = picture->GetHeight();
    // More than half opaque: what takes a click through the picture alone.
    const auto solid = [&](int row, int column) {
        return ispy::GetImagePixel(picture, row, column).alpha > 127;
    };
    const auto solidIn = [&](int column, int from, int to) {
        for (int row = from; row < to; ++row)
            if (solid(row, column)) return true;
        return false;
    };
    // The gap is open below: clear in its row between the lenses, under the bridge, over nothing.
    std::vector<Lark::Point> gap;
    for (int row = 0; row < height; ++row) {
        int first = width, last = -1;
        for (int column = 0; column < width; ++column) {
            if (solid(row, column)) first = std::min(first, column), last = column;
        }
        for (int column = first + 1; column < last; ++column) {
            if (!solid(row, column) && solidIn(column, 0, row) && !solidIn(column, row + 1, height))
                gap.push_back({column, row});
        }
    }
    Spectacles parts;
    if (gap.empty()) return parts;
    const Lark::Point middle = gap[gap.size() / 2];
    const auto onScreen = [&](std::vector<Lark::Point>& into, int column, int row) {
        const Lark::Point point{corner.x + column, corner.y + row};
        if (!DrawnOver(board, find, point)) into.push_back(point);
    };
    for (const Lark::Point at : gap) onScreen(parts.gap, at.x, at.y);
    int top = middle.y;
    while (top > 0 && !solid(top, middle.x)) --top;
    for (int row = top; row >= 0 && solid(row, middle.x); --row) onScreen(parts.bridge, middle.x, row);
    for (int column = middle.x; column >= 0; --column) {
        if (solid(middle.y, column)) onScreen(parts.leftLens, column, middle.y);
    }
    for (int column = middle.x; column < width; ++column) {
        if (solid(middle.y, column)) onScreen(parts.rightLens, column, middle.y);
    }
    return parts;
}

}  // namespace

// A dagger whose hilt and blade show above and below a letter.
TEST_F(Play, AClickOnADaggersBladeThatShowsFindsIt) {
    ExpectWhatShowsToFindIt(driver, Enter<ISpyBaseBoard>("DOWNSTAIRS"), "dagger");
}

/// Finds what the slots of a shadow search show until they show `find` too: only what they show can be found.
void DealIt(test::AppDriver& driver, EarlierISpyBoard& board, const ispy::Object& find) {
    const auto listed = [&] { return std::ranges::count(board.GetFindList().GetShown(), &find) > 0; };
    for (int round = 0; round < 12 && !listed(); ++round) {
        for (const ispy::Object* shown : board.GetFindList().GetShown()) {
            if (shown && shown != &find) driver.Click(test::PointOn(board.GetController(), *shown));
        }
        driver.FastForward(3500);
    }
    ASSERT_TRUE(listed()) << find.name << " is never dealt";
}

// A hockey stick leaning on the bench, partly behind a suitcase and a chair; it is dealt last.
TEST_F(Play, AClickOnAHockeySticksBladeThatShowsFindsIt) {
    auto& board = Enter<EarlierISpyBoard>("ATTIC_SHADOWS");
    DealIt(driver, board, *board.GetScene().FindObject("stick"));
    ExpectWhatShowsToFindIt(driver, board, "stick");
}

// An alarm clock whose rim and bells show above a book, and an anchor whose shank shows beside a purse.
TEST_F(Play, AClickOnAPartOfAClockOrAnAnchorThatShowsFindsIt) {
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    const test::ScenePlayer player(driver, board);
    // The tutorial has its pair found before any other.
    player.ClickOn(player.Named("dove"));
    player.ClickOn(player.Named("bat"));
    driver.FastForward(test::ScenePlayer::kFlight);
    // The list shows a few pairs at a time: pairs are found until it shows the one sought.
    const auto pairUntilListed = [&](const char* name) {
        const auto listed = [&] {
            for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
                const auto* task = board.taskPanel->GetCellTask(cell);
                if (task && std::ranges::count(task->objects, board.GetScene().FindObject(name)) > 0)
                    return true;
            }
            return false;
        };
        for (int round = 0; round < 12 && !listed(); ++round) {
            const auto* task = board.taskPanel->GetCellTask(0);
            ASSERT_NE(task, nullptr);
            for (const ispy::Object* half : task->objects)
                driver.Click(test::PointOn(board.GetController(), *half));
            driver.FastForward(test::ScenePlayer::kFlight);
        }
        ASSERT_TRUE(listed()) << name << " is never asked for";
    };
    pairUntilListed("clock");
    ExpectWhatShowsToFindIt(driver, board, "clock", "telephone");
    pairUntilListed("anchor");
    ExpectWhatShowsToFindIt(driver, board, "anchor", "magnet");
}

// A money bag whose tied top shows above a notepad, a pick whose handle shows below a newspaper, and a
// tortoise whose head and shell show round a label, each lit by the candle that the pointer carries through
// the dark.
TEST_F(Play, AClickOnAMoneyBagsTopAPicksHandleOrATortoisesHeadThatShowsInTheCandlelightFindsIt) {
    auto& board = Enter<QvISpyBoard>("CELLAR_DARK");
    for (const char* name : {"money_bag", "pick", "turtle"}) {
        SCOPED_TRACE(name);
        ispy::Object& find = *board.GetScene().FindObject(name);
        const Lark::Rect box = ispy::GetScreenBounds(find);
        driver.MoveMouse({box.x + box.width / 2, box.y + box.height / 2});
        driver.FastForward(200);  // The candle is over it now.
        ExpectEveryPointShowingToTakeIt(driver, board, find);
    }
}

// A scroll beside a ledger's edge, a dagger's blade beside a letter's and a quill beside a book's: a player
// who clicks right at the edge of what covers them, where its rim or its shadow only darkens them, finds
// them.
TEST_F(Play, AClickOnAFindRightBesideTheEdgeOfItsCoverFindsIt) {
    const struct {
        const char* level;
        const char* first;  ///< What its tutorial asks for before all else.
        std::vector<const char*> finds;
    } cases[] = {{"DOWNSTAIRS", nullptr, {"scroll", "dagger"}}, {"STUDY", "key", {"feather"}}};
    for (const auto& each : cases) {
        auto& board = Enter<QvISpyBoard>(each.level);
        if (each.first) {
            test::ScenePlayer(driver, board).ClickOn(*board.GetScene().FindObject(each.first));
            driver.FastForward(test::ScenePlayer::kFlight);
            ReadOn();
        }
        for (const char* name : each.finds) {
            SCOPED_TRACE(name);
            ispy::Object& find = *board.GetScene().FindObject(name);
            ListIt(driver, board, find);
            const std::vector<Lark::Point> beside =
                BesideACoversEdge(board, find, PointsShowing(driver, board, find));
            ASSERT_FALSE(beside.empty()) << "its cover's rim or shadow lies over what shows of it";
            const std::vector<Lark::Point> missed = Unclicked(board, find, beside);
            EXPECT_THAT(missed, testing::IsEmpty()) << missed.size() << " of " << beside.size();

            driver.Click(beside.front());
            EXPECT_TRUE(find.found) << "a click at " << beside.front().x << "," << beside.front().y;
            driver.FastForward(test::ScenePlayer::kFlight);
        }
    }
}

// Spectacles on a shelf, a look-alike beside them: a click on either lens, on the bridge or in the gap under
// the bridge, where the room shows between the lenses, finds them.
TEST_F(Play, AClickOnTheSpectaclesLensesBridgeOrTheGapBetweenTheirLensesFindsThem) {
    auto& board = Enter<QvISpyBoard>("STUDY");
    test::ScenePlayer(driver, board).ClickOn(*board.GetScene().FindObject("key"));
    driver.FastForward(test::ScenePlayer::kFlight);
    ReadOn();
    ispy::Object& spectacles = *board.GetScene().FindObject("spectacles");
    ListIt(driver, board, spectacles);
    const Spectacles parts = SpectaclesOnScreen(board, spectacles);
    const struct {
        const char* part;
        const std::vector<Lark::Point>& points;
    } cases[] = {{"left lens", parts.leftLens},
                 {"right lens", parts.rightLens},
                 {"bridge", parts.bridge},
                 {"gap", parts.gap}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.part);
        ASSERT_FALSE(each.points.empty()) << "it shows";
        const std::vector<Lark::Point> missed = Unclicked(board, spectacles, each.points);
        EXPECT_THAT(missed, testing::IsEmpty()) << missed.size() << " of " << each.points.size();
    }
    const Lark::Point inTheGap = parts.gap[parts.gap.size() / 2];
    driver.Click(inTheGap);
    EXPECT_TRUE(spectacles.found) << "a click at " << inTheGap.x << "," << inTheGap.y;
}

// A bow on the top shelf whose wooden arc, a few pixels wide, shows above a clipboard: a click that lands
// just above the arc, where the room shows, finds it as a click on the arc does.
TEST_F(Play, AClickJustAboveABowsArcFindsIt) {
    auto& board = Enter<EarlierISpyBoard>("ATTIC_SHADOWS");
    ispy::Object& bow = *board.GetScene().FindObject("bow");
    DealIt(driver, board, bow);
    // Two pixels above the top of what shows of it, column by column: beside the arc, over the room.
    constexpr int kBeside = 2;
    std::map<int, int> tops;
    for (const Lark::Point point : PointsShowing(driver, board, bow)) {
        auto [top, added] = tops.emplace(point.x, point.y);
        if (!added) top->second = std::min(top->second, point.y);
    }
    Lark::Image* picture = bow.GetCurrentLayer()->picture->GetImage();
    const Lark::Point corner =
        ToPoint(board.GetScene().WorldToScreen(bow.GetCurrentLayer()->picture->GetDrawPosition()));
    std::vector<Lark::Point> above;
    for (const auto& [x, y] : tops) {
        const Lark::Point point{x, y - kBeside};
        if (ispy::GetImagePixel(picture, point.y - corner.y, point.x - corner.x).alpha < 128 &&
            !DrawnOver(board, bow, point))
            above.push_back(point);
    }
    ASSERT_GT(above.size(), 20U) << "the arc shows over the room";
    const std::vector<Lark::Point> missed = Unclicked(board, bow, above);
    EXPECT_THAT(missed, testing::IsEmpty()) << missed.size() << " of " << above.size();

    const Lark::Point onTheArc = above[above.size() / 2];
    driver.Click(onTheArc);
    EXPECT_TRUE(bow.found) << "a click at " << onTheArc.x << "," << onTheArc.y;
}
