// The puzzles over the bottom panel, and the sliding cars, won by the mouse alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "ispy/layer.h"
#include "minigames/puzzles/identikit/qv_photo_robot_board.h"
#include "minigames/puzzles/letter_swap/qv_swap_chars.h"
#include "minigames/puzzles/maze/maze_board.h"
#include "minigames/puzzles/scene_jigsaw/jig_saw_ispy.h"
#include "minigames/puzzles/stone_swap/qv_swap_board.h"
#include "minigames/puzzles/torches/qv_fakel_puzzle.h"
#include "minigames/puzzles/traffic_jam/traffic_jam_widget.h"
#include "platform/clock.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/texts.h"

namespace {

using Lark::Point;

constexpr uint32_t kSeeds[] = {1, 2, 3};

/// The fewest slides, each as far as the player likes, that clear the way out; nothing if none does.
std::optional<int> CountFewestSlides(CarPark park) {
    const auto anchors = [&park] {
        std::vector<Point> all;
        all.reserve(park.GetCarCount());
        for (int car = 0; car < park.GetCarCount(); ++car) all.push_back(park.GetCar(car).anchor);
        return all;
    };
    const auto key = [](const std::vector<Point>& all) {
        std::string text;
        for (const Point at : all) text += static_cast<char>(at.x * 8 + at.y);
        return text;
    };
    std::map<std::string, int> slides{{key(anchors()), 0}};
    std::deque<std::vector<Point>> waiting{anchors()};
    while (!waiting.empty()) {
        const std::vector<Point> now = waiting.front();
        waiting.pop_front();
        for (size_t car = 0; car < now.size(); ++car) park.Move(static_cast<int>(car), now[car]);
        if (park.GetExitDistance()) return slides[key(now)];
        for (size_t car = 0; car < now.size(); ++car) {
            const auto [lowest, highest] = park.GetFreeRange(static_cast<int>(car));
            const Point step = lowest.x == highest.x ? Point{0, 1} : Point{1, 0};
            for (Point at = lowest; at.x <= highest.x && at.y <= highest.y; at = at + step) {
                std::vector<Point> next = now;
                next[car] = at;
                if (slides.try_emplace(key(next), slides[key(now)] + 1).second) waiting.push_back(next);
            }
            park.Move(static_cast<int>(car), now[car]);
        }
    }
    return {};
}

}  // namespace

TEST_F(Play, TJ) {
    const auto& board = Enter<TrafficJamWidget>("TIN_CARS");
    // A puzzle of a few minutes for someone who has met the kind before.
    EXPECT_GE(CountFewestSlides(board.GetJam().GetPark()).value_or(0), 20);
    WinTinCars();
    LeaveWon();
}

void Play::WinTinCars() {
    Snap("start");
    const auto slide = [this](Point from, Point to) {
        constexpr Point kFirstCell{445, 159};
        driver.Drag(kFirstCell + from * 90, kFirstCell + to * 90);
    };
    slide({2, 4}, {3, 4});
    slide({2, 1}, {2, 2});
    slide({5, 4}, {5, 3});
    slide({3, 5}, {4, 5});
    slide({0, 5}, {2, 5});
    slide({0, 3}, {0, 4});
    slide({0, 0}, {0, 2});
    slide({1, 0}, {0, 0});
    slide({1, 3}, {1, 4});
    slide({1, 1}, {1, 2});
    slide({3, 1}, {0, 1});
    slide({3, 2}, {3, 0});
    Snap("middle");
    slide({4, 2}, {3, 2});
    slide({5, 3}, {5, 0});
    slide({3, 2}, {4, 2});
    slide({3, 4}, {4, 4});
    slide({3, 0}, {3, 3});
    slide({0, 1}, {2, 1});
    slide({0, 0}, {2, 0});
    slide({1, 2}, {1, 0});
    slide({0, 2}, {0, 0});
    slide({0, 4}, {0, 3});
    slide({1, 4}, {1, 3});
    slide({2, 5}, {0, 5});
    driver.FastForward(2000);
    EXPECT_FALSE(app.GetCurrentBoard()->IsLevelCompleted());
    slide({2, 2}, {2, 3});
    driver.Advance(800);
    Snap("end");
}

namespace {

/// Walks one cell towards that one, since the panel covers those further south, and waits there.
void StepTowards(test::AppDriver& driver, const MazeWalk& walk, Point cell) {
    const Point step{std::clamp(cell.x - walk.GetCell().x, -1, 1),
                     std::clamp(cell.y - walk.GetCell().y, -1, 1)};
    const Point next = walk.GetCell() + step;
    driver.Click(Point{512, 384} + Point{step.x * 200, step.y * 200});
    driver.FastForward(300);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !walk.IsWalking(); }));
    ASSERT_EQ(walk.GetCell(), next);
}

}  // namespace

// A player who takes the blind alley that ends beside the stairs, and then the way to them, sees the stairs
// whenever they are in view with nothing over them, and the map never covers the floor of the party's own
// cell or of a cell beside it, the next step of every walk.
TEST_F(Play, TheMazesMapLeavesTheStairsAndTheNextStepInSight) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    const MazeWalk& walk = board.GetWalk();
    const Lark::Rect map = board.GetMaze().GetMinimapRect();
    ASSERT_GT(map.width, 0);
    const Lark::Rect view{0, 0, 1024, 650};  // Above the panel.
    int seen = 0;
    const auto look = [&] {
        const Lark::Rect stairs = board.GetMaze().GetCellInView(walk.GetExit()).Intersection(view);
        if (stairs.IsEmpty()) return;
        ++seen;
        EXPECT_TRUE(stairs.Intersection(map).IsEmpty())
            << "from cell " << walk.GetCell().x << ", " << walk.GetCell().y << " the map covers "
            << test::Describe(stairs.Intersection(map)) << " of the stairs at " << test::Describe(stairs);
    };
    const auto lookAround = [&] {
        const Point here = walk.GetCell();
        for (const Point step : {Point{0, 0}, Point{0, -1}, Point{0, 1}, Point{-1, 0}, Point{1, 0}}) {
            const Point cell = here + step;
            if (cell.x < 0 || cell.y < 0 || cell.x >= 7 || cell.y >= 6) continue;  // The maze is 7 by 6.
            const Lark::Rect floor = board.GetMaze().GetCellInView(cell).Intersection(view);
            EXPECT_TRUE(floor.Intersection(map).IsEmpty())
                << "from cell " << here.x << ", " << here.y << " the map covers "
                << test::Describe(floor.Intersection(map)) << " of cell " << cell.x << ", " << cell.y;
        }
    };
    lookAround();
    const auto stepTowards = [&](Point cell) {
        StepTowards(driver, walk, cell);
        look();
        lookAround();
    };
    for (const Point cell : {Point{1, 5}, Point{2, 5}, Point{2, 4}, Point{2, 3}, Point{2, 2}, Point{3, 2},
                             Point{4, 2}, Point{5, 2}, Point{5, 1}, Point{4, 1}}) {
        stepTowards(cell);
    }
    Snap("blind alley");
    for (int leg = 0; leg < 40 && !walk.HasArrived(); ++leg) {
        stepTowards(MazeCellAt(walk.FindHint().front().end));
    }
    EXPECT_TRUE(walk.HasArrived());
    EXPECT_GE(seen, 4);
}

namespace {

/// The share of light in a pixel, by the weights of the screen's three colours, from 0 to 1.
double LightOf(uint32_t pixel) {
    const auto linear = [pixel](int shift) {
        const double level = static_cast<double>((pixel >> shift) & 0xFF) / 255;
        return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

}  // namespace

// On the small map a walked cell's walls stand out from its floor as drawn lines do: at least three times as
// light on one side as on the other, and the step from floor to wall takes at most two pixels, with no soft
// shade between them. Looked at along the start cell's west and south walls, on lines clear of the party's
// mark at the cell's middle, as far as the cell's own square.
TEST_F(Play, TheMazesMapDrawsItsWallsSharp) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    driver.FastForward(500);
    const ImageLib::Image frame = driver.Frame();
    Snap("map");
    const Lark::Rect map = board.GetMaze().GetMinimapRect();
    // The map has a square of whole pixels for each cell, with a pixel's border, in the middle of its sheet.
    const int cell = (map.width - 5) / 7;
    ASSERT_GE(cell, 8);
    const Point corner =
        Point{map.x, map.y} + Point{map.width - 7 * cell - 2, map.height - 6 * cell - 2} / 2 + Point{1, 1};
    const Lark::Rect start(corner.x, corner.y + 5 * cell, cell, cell);
    const Point middle{start.x + cell / 2, start.y + cell / 2};
    const auto at = [&](Point p) { return LightOf(frame.pixels[p.y * frame.width + p.x]); };
    struct Line {
        const char* wall;
        Point from;  ///< On the floor.
        Point step;  ///< Towards the wall.
    };
    for (const Line& line : {Line{"west", middle + Point{0, cell / 4}, {-1, 0}},
                             Line{"south", middle + Point{cell / 4, 0}, {0, 1}}}) {
        std::vector<double> lights;
        for (Point p = line.from; start.Contains(p.x, p.y); p = p + line.step) lights.push_back(at(p));
        ASSERT_GT(lights.size(), 4u);
        const double floor = lights.front();
        // The wall: from the first pixel at least half as dark as its darkest, to the edge of the cell.
        const double half = (floor + *std::ranges::min_element(lights)) / 2;
        const auto edge = std::ranges::find_if(lights, [half](double light) { return light <= half; });
        ASSERT_NE(edge, lights.end());
        std::vector<double> band(edge, lights.end());
        std::ranges::nth_element(band, band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2));
        const double wall = band[band.size() / 2];
        EXPECT_GE((floor + 0.05) / (wall + 0.05), 3.0) << "the " << line.wall << " wall is too faint";
        const double low = wall + 0.1 * (floor - wall);
        const double high = wall + 0.9 * (floor - wall);
        int between = 0;
        for (const double light : lights) {
            if (light <= low) break;
            between += light < high ? 1 : 0;
        }
        EXPECT_LE(between, 2) << "the " << line.wall << " wall fades into the floor over " << between
                              << " pixels";
    }
}

TEST_F(Play, Maze) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<MazeBoard>("CELLAR_MAZE");
        WinCellarMaze();
        LeaveWon();
    }
}

void Play::WinCellarMaze() {
    auto& board = Current<MazeBoard>();
    const MazeWalk& walk = board.GetWalk();
    Snap("start");
    TakeHint(*board.progressHint, 5500);

    for (int leg = 0; leg < 40 && !walk.HasArrived(); ++leg) {
        // One cell at a time, since the panel covers those further south.
        const auto [start, end] = walk.FindHint().front();
        const Point run = end - start;
        driver.Click(Point{512, 384} + Point{std::clamp(run.x, -200, 200), std::clamp(run.y, -200, 200)});
        driver.FastForward(300);
        if (leg == 9) Snap("middle");
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !walk.IsWalking(); }));
    }
    Snap("end");
}

// The cover of a charging hint button stands still while the game does, and so do its bubbles.
TEST_F(Play, AHintButtonsBubblesRiseOnlyInPlay) {
    auto& button = *Enter<MazeBoard>("CELLAR_MAZE").progressHint;
    const auto picture = [&] {
        Lark::MemoryImage canvas;
        canvas.Create(button.width, button.height);
        Lark::Graphics g(&canvas);
        button.Draw(&g);
        const uint32_t* bits = canvas.GetBits();
        return std::vector<uint32_t>(bits, bits + canvas.PixelCount());
    };
    ASSERT_TRUE(button.disabled) << "the hint is charged already";
    const auto playing = picture();
    driver.FastForward(300);
    ASSERT_NE(picture(), playing) << "no bubbles rise while the button charges";

    Press("BUTTON_MENU");
    driver.FastForward(1000);
    const auto paused = picture();
    driver.FastForward(1000);
    EXPECT_EQ(picture(), paused) << "the bubbles rose under the menu";
    Press("BUTTON_RESUME");
}

TEST_F(Play, MazeHintShowsItsStepsOnceItsTrailArrivesAndKeepsThem) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    AwaitHint(*board.progressHint);
    Click(*board.progressHint);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsShowingHint(); }, 2000));
    const uint32_t shown = platform::Ticks();
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !board.IsShowingHint(); }, 8000));
    EXPECT_GE(platform::Ticks() - shown, 4500u);
}

namespace {

/// How plainly the frame shows the hint's steps: the pixels near their line that differ from the bare floor,
/// for each pixel of the line in sight. The party, its lantern and the panel are left out.
float StepsInSight(const ImageLib::Image& floor, const ImageLib::Image& frame, const MazeBoard& board) {
    constexpr Point kParty{512, 384};
    const Point toView = kParty - board.GetWalk().GetPosition();
    int line = 0;
    int changed = 0;
    for (const auto& [start, end] : board.GetHintPath()) {
        const Point from = start + toView;
        const Point run = end - start;
        const int length = std::max(std::abs(run.x), std::abs(run.y));
        for (int along = 0; along <= length; ++along) {
            const Point at = from + run * along / std::max(length, 1);
            if (at.x < 4 || at.y < 4 || at.x >= 1020 || at.y >= 646 ||
                std::hypot(at.x - kParty.x, at.y - kParty.y) < 60) {
                continue;
            }
            ++line;
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    const size_t pixel = static_cast<size_t>(at.y + dy) * frame.width + at.x + dx;
                    int difference = 0;
                    for (const int shift : {0, 8, 16}) {
                        difference += std::abs(static_cast<int>((frame.pixels[pixel] >> shift) & 0xFF) -
                                               static_cast<int>((floor.pixels[pixel] >> shift) & 0xFF));
                    }
                    changed += difference > 60 ? 1 : 0;
                }
            }
        }
    }
    return line == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(line);
}

}  // namespace

// While the bulb is spent and its trail has come, the steps are there to be seen: they pulse once a second,
// and are never out of sight for longer than a pulse's low. For the first hint, and for the next one, taken
// as soon as the bulb is back after a walk.
TEST_F(Play, MazeHintsStepsShowEverySecondWhileTheBulbIsSpent) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    const auto& button = *board.progressHint;
    const auto watch = [&](const char* which) {
        AwaitHint(button);
        driver.FastForward(200);
        const ImageLib::Image floor = driver.Frame();
        Click(button);
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsShowingHint(); }, 3000)) << which;
        const uint32_t shown = platform::Ticks();
        uint32_t seen = 0;
        uint32_t lastInSight = shown;
        uint32_t longestOut = 0;
        while (button.disabled && platform::Ticks() - shown < 10000) {
            if (board.IsShowingHint()) {
                seen = platform::Ticks() - shown;
                if (StepsInSight(floor, driver.Frame(), board) >= 1.0f) lastInSight = platform::Ticks();
                longestOut = std::max(longestOut, platform::Ticks() - lastInSight);
            }
            driver.Advance(40);
        }
        EXPECT_GE(seen, 4500u) << which << ": the steps showed for " << seen << " ms";
        EXPECT_LE(longestOut, 600u) << which << ": the steps were out of sight for " << longestOut << " ms";
    };
    watch("first hint");
    StepTowards(driver, board.GetWalk(), {1, 5});
    StepTowards(driver, board.GetWalk(), {2, 5});
    watch("second hint");
}

// A player who takes the hint and walks on while its trail flies sees the steps from where the party then
// stands, not where it stood.
TEST_F(Play, MazeHintShowsItsStepsFromWhereThePartyStandsWhenTheyAppear) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    const MazeWalk& walk = board.GetWalk();
    for (const Point cell : {Point{1, 5}, Point{2, 5}, Point{2, 4}, Point{2, 3}})
        StepTowards(driver, walk, cell);
    AwaitHint(*board.progressHint);
    Click(*board.progressHint);
    driver.Click({512, 384 - 200});  // On up the blind alley, away from the stairs.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsShowingHint(); }, 3000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !walk.IsWalking(); }));
    ASSERT_EQ(walk.GetCell(), (Point{2, 2}));
    driver.FastForward(500);
    Snap("steps");
    const MazePath& steps = board.GetHintPath();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().start, walk.GetPosition()) << "the steps start where the party stood";
    // The next cell lies above the panel, in the view round the party, whichever way the steps lead.
    const Point corner = walk.GetPosition() - Point{512, 384};
    const Lark::Rect seen{corner.x, corner.y, 1024, 650};
    const auto [start, end] = steps.front();
    const Point next =
        start + Point{std::clamp(end.x - start.x, -220, 220), std::clamp(end.y - start.y, -220, 220)};
    EXPECT_TRUE(seen.Contains(next.x, next.y))
        << "the next step ends out of sight at " << next.x << ", " << next.y;
}

// Beside the last bend, the floor up and to the left lies behind the wall.
TEST_F(Play, MazeMarksAClickThatNoShortWayAnswers) {
    auto& board = Enter<MazeBoard>("CELLAR_MAZE");
    const MazeWalk& walk = board.GetWalk();
    for (int leg = 0; leg < 20 && walk.GetCell() != Point{6, 4}; ++leg) {
        const auto [start, end] = walk.FindHint().front();
        driver.Click(Point{512, 384} +
                     (end - start) / std::max(std::abs(end.x - start.x + end.y - start.y), 1) * 200);
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !walk.IsWalking(); }));
    }
    ASSERT_EQ(walk.GetCell(), (Point{6, 4}));
    // The pointer says so before the click.
    driver.MoveMouse({360, 164});
    driver.FastForward(50);
    EXPECT_EQ(driver.desktop.cursor, platform::Cursor::Forbidden) << "over floor that no short way reaches";
    driver.MoveMouse({512, 164});
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden) << "over floor a click walks to";
    driver.MoveMouse({512, 560});
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden) << "in the party's own cell";
    driver.MoveMouse({360, 164});
    driver.Click({360, 164});
    driver.Advance(100);
    EXPECT_FALSE(walk.IsWalking());
    ASSERT_TRUE(board.GetMaze().GetRefusedPlace());
    EXPECT_EQ(MazeCellAt(*board.GetMaze().GetRefusedPlace()), (Point{5, 3}));
    Snap("refused");
    // A cross of hairlines is lost on the floor's dim stone.
    const ImageLib::Image frame = driver.Frame();
    int red = 0;
    for (int y = 164 - 40; y < 164 + 40; ++y) {
        for (int x = 360 - 40; x < 360 + 40; ++x) {
            const uint32_t pixel = frame.pixels[y * frame.width + x];
            const int r = static_cast<int>((pixel >> 16) & 0xFF);
            const int g = static_cast<int>((pixel >> 8) & 0xFF);
            const int b = static_cast<int>(pixel & 0xFF);
            red += r > 150 && r > 2 * g && r > 2 * b ? 1 : 0;
        }
    }
    EXPECT_GT(red, 300) << "the cross is too thin to see";
    driver.Advance(1000);
    EXPECT_FALSE(board.GetMaze().GetRefusedPlace()) << "the mark shows for a moment";
    driver.Click({512, 164});
    driver.Advance(100);
    EXPECT_TRUE(walk.IsWalking());
    EXPECT_FALSE(board.GetMaze().GetRefusedPlace());
}

TEST_F(Play, QvFakels) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<QvFakelPuzzle>("TORCHES");
        WinTorches();
        LeaveWon();
    }
}

namespace {

/// The wall draws a rod from each sconce to every stone that the tallest flame would reach from it, as far as
/// the board measures: from the sconce's point to the stone's, one pixel past the flame's range.
std::vector<float> RodsOf(const TorchField& field, Point sconce) {
    const float tallest = std::ranges::max(field.GetTorches(), {}, &TorchField::Torch::range).range;
    std::vector<float> rods;
    for (const auto& stone : field.GetStones()) {
        const float length = std::hypot(static_cast<float>(stone.point.x - sconce.x),
                                        static_cast<float>(stone.point.y - sconce.y));
        rods.push_back(tallest + 1 >= length ? length : -1.0F);
    }
    return rods;
}

std::vector<Point> SconcesOf(const TorchField& field) {
    std::vector<Point> sconces;
    for (const auto& position : field.GetPositions()) sconces.push_back(position.point);
    return sconces;
}

/// The range of the flame standing in a sconce, or kNoFlame where it is empty.
constexpr float kNoFlame = -1000;

float RangeAt(const TorchField& field, Point sconce) {
    const auto torch = std::ranges::find(field.GetTorches(), sconce, &TorchField::Torch::point);
    return torch == field.GetTorches().end() ? kNoFlame : torch->range;
}

/// The length of each sconce's rod to each stone, or a negative one where no rod joins them.
using Rods = std::vector<std::vector<float>>;

Rods RodsOfEverySconce(const TorchField& field) {
    Rods rods;
    for (const Point sconce : SconcesOf(field)) rods.push_back(RodsOf(field, sconce));
    return rods;
}

std::vector<float> RangesBySconce(const TorchField& field) {
    std::vector<float> ranges;
    for (const Point sconce : SconcesOf(field)) ranges.push_back(RangeAt(field, sconce));
    return ranges;
}

/// Drags flames until each sconce holds the range wanted there (kNoFlame: empty): the sconces that want a
/// flame are put right in order, each from a sconce not yet put right, and those that want none are left with
/// none. False when no such sconce holds the flame wanted.
bool DragInto(test::AppDriver& driver, const TorchField& field, const std::vector<Point>& sconces,
              const std::vector<float>& wanted) {
    for (size_t place = 0; place < sconces.size(); ++place) {
        if (wanted[place] == kNoFlame || RangeAt(field, sconces[place]) == wanted[place]) continue;
        size_t from = 0;
        while (from < sconces.size() && (from == place || (from < place && wanted[from] != kNoFlame) ||
                                         RangeAt(field, sconces[from]) != wanted[place]))
            ++from;
        if (from == sconces.size()) return false;
        driver.Drag(sconces[from], sconces[place]);
        driver.FastForward(2000);
    }
    return true;
}

/// Each seed's wall is a test of its own, since trying a flame of every height in every sconce takes a
/// minute.
class Torches : public Play, public testing::WithParamInterface<uint32_t> {};

}  // namespace

TEST_P(Torches, LightOnlyTheStoneThatTheirSconcesAreJoinedTo) {
    const uint32_t seed = GetParam();
    Lark::SeedGameRand(seed);
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    const std::vector<Point> sconces = SconcesOf(field);
    ASSERT_GT(sconces.size(), field.GetTorches().size()) << "some sconces stand empty";
    const auto shouldBeLit = [&](size_t stone) {
        int reaching = 0;
        for (const auto& torch : field.GetTorches()) {
            const float rod = RodsOf(field, torch.point)[stone];
            reaching += rod >= 0 && torch.range + 1 >= rod;
        }
        return reaching >= 2;
    };
    // A flame of every height tried in every sconce, empty or not: flames of one height reach alike, and the
    // flames that they change places with stand in every sconce on the way.
    std::vector<size_t> heights;
    for (size_t torch = 0; torch < field.GetTorches().size(); ++torch) {
        const float range = field.GetTorches()[torch].range;
        if (std::ranges::none_of(heights,
                                 [&](size_t other) { return field.GetTorches()[other].range == range; }))
            heights.push_back(torch);
    }
    ASSERT_GE(heights.size(), 3u);
    for (const size_t torch : heights) {
        for (const Point sconce : sconces) {
            driver.Drag(field.GetTorches()[torch].point, sconce);
            // The longest flight, from one corner of the wall to the other, takes nearly two seconds; the
            // stones change only as a torch lands.
            EXPECT_TRUE(driver.AdvanceUntil(
                [&] {
                    return std::ranges::none_of(field.GetTorches(),
                                                [](const auto& each) { return each.flight.has_value(); });
                },
                2000))
                << "a torch is still flying";
            for (size_t stone = 0; stone < field.GetStones().size(); ++stone) {
                EXPECT_EQ(field.GetStones()[stone].IsLit(), shouldBeLit(stone))
                    << "seed " << seed << ", torch " << torch;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Play, Torches, testing::ValuesIn(kSeeds));

TEST_F(Play, TorchesWallDrawsTheRodsThatTheSconcesLightAlong) {
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    const ImageLib::Image frame = driver.Frame();
    // The gold of a rod, anywhere across its width, against the grey stone.
    const auto goldNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const uint32_t pixel = frame.pixels[(y + dy) * frame.width + x + dx];
                const int red = static_cast<int>(pixel >> 16 & 0xFF);
                const int blue = static_cast<int>(pixel & 0xFF);
                if (red > 110 && red - blue > 45) return true;
            }
        }
        return false;
    };
    // Whether a point lies on the line between two others, short of both.
    const auto Between = [](Point from, Point middle, Point to) {
        const float dx = static_cast<float>(to.x - from.x);
        const float dy = static_cast<float>(to.y - from.y);
        const float mx = static_cast<float>(middle.x - from.x);
        const float my = static_cast<float>(middle.y - from.y);
        const float along = (mx * dx + my * dy) / (dx * dx + dy * dy);
        return along > 0 && along < 1 && std::abs(mx * dy - my * dx) / std::hypot(dx, dy) < 6;
    };
    std::vector<Point> points = SconcesOf(field);
    for (const auto& stone : field.GetStones()) points.push_back(stone.point);
    // Whether a point lies beside a rod, a gem's gold rim, or a brass bowl and the flame above it, which a
    // line crossing or skirting them meets.
    const Rods allRods = RodsOfEverySconce(field);
    const auto besideRod = [&](float x, float y) {
        for (const auto& stone : field.GetStones()) {
            if (std::hypot(static_cast<float>(stone.point.x) - x, static_cast<float>(stone.point.y) - y) < 50)
                return true;
        }
        for (const Point other : SconcesOf(field)) {
            if (std::abs(static_cast<float>(other.x) - x) < 36 && y > static_cast<float>(other.y) - 80 &&
                y < static_cast<float>(other.y) + 48)
                return true;
        }
        for (size_t place = 0; place < allRods.size(); ++place) {
            const Point from = SconcesOf(field)[place];
            for (size_t stone = 0; stone < allRods[place].size(); ++stone) {
                if (allRods[place][stone] < 0) continue;
                const Point to = field.GetStones()[stone].point;
                const float dx = static_cast<float>(to.x - from.x);
                const float dy = static_cast<float>(to.y - from.y);
                const float along = std::clamp(
                    ((x - static_cast<float>(from.x)) * dx + (y - static_cast<float>(from.y)) * dy) /
                        (dx * dx + dy * dy),
                    0.0F, 1.0F);
                if (std::hypot(static_cast<float>(from.x) + along * dx - x,
                               static_cast<float>(from.y) + along * dy - y) < 10)
                    return true;
            }
        }
        return false;
    };
    constexpr float kPastGem = 50;     // its rim
    constexpr float kPastSconce = 65;  // its bowl and the flame in it
    for (const Point sconce : SconcesOf(field)) {
        const std::vector<float> rods = RodsOf(field, sconce);
        for (size_t stone = 0; stone < rods.size(); ++stone) {
            const Point gem = field.GetStones()[stone].point;
            const float length =
                std::hypot(static_cast<float>(gem.x - sconce.x), static_cast<float>(gem.y - sconce.y));
            int gold = 0;
            int looked = 0;
            for (float along = kPastGem; along < length - kPastSconce; along += 4, ++looked) {
                const float part = along / length;
                const float y = static_cast<float>(gem.y) + part * static_cast<float>(sconce.y - gem.y);
                const float x = static_cast<float>(gem.x) + part * static_cast<float>(sconce.x - gem.x);
                // The sconce's stem hangs below its bowl, over the rod; where no rod is drawn, the line may
                // meet the gold of others.
                if ((y > static_cast<float>(sconce.y) && y < static_cast<float>(sconce.y) + 90) ||
                    (rods[stone] < 0 && besideRod(x, y))) {
                    --looked;
                    continue;
                }
                gold += goldNear(Lark::Trunc(x), Lark::Trunc(y));
            }
            if (looked < 4) continue;
            if (rods[stone] >= 0) {
                EXPECT_EQ(gold, looked)
                    << gold << " of " << looked << ": no rod from the gem at " << gem.x << ", " << gem.y
                    << " to the sconce at " << sconce.x << ", " << sconce.y;
            } else if (std::ranges::none_of(points,
                                            [&](Point other) { return Between(gem, other, sconce); })) {
                // A line on through another gem or sconce may run along the rods of those.
                EXPECT_LT(gold, looked / 2) << "a rod from the gem at " << gem.x << ", " << gem.y
                                            << " to the sconce at " << sconce.x << ", " << sconce.y;
            }
        }
    }
}

namespace {

/// Counts the studs in sight on every rod of the wall in a frame, and expects on each one stud for each
/// height of flame that it takes to reach along it: one for the shortest flame that reaches, and so on. A
/// stud is a brass disc clear of anything drawn over it, so it is counted from the frame: a stretch of the
/// rod no longer than a disc that stays brass two and a half pixels out on either side, where the bare rod is
/// dark. A flame over the rod is brighter and longer, and hides what it covers. So that each stud counts at a
/// glance, bare rod shows on both sides of it: between it and the next stud, the gem's rim, the bowl's cup or
/// the flame's glow.
bool ExpectEveryStudInSight(const TorchField& field, const ImageLib::Image& frame, const std::string& when) {
    bool inSight = true;
    const auto colour = [&](float x, float y) {
        const uint32_t pixel = frame.pixels[Lark::Trunc(y + 0.5F) * frame.width + Lark::Trunc(x + 0.5F)];
        return std::array{static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                          static_cast<int>(pixel & 0xFF)};
    };
    // The studs' gold, in light and shade; a flame is redder, yellower or greener. Beside a lit gem its faint
    // light may tint a stud a little greener, but away from the gem a stud keeps clear of a flame's glow too.
    const auto brass = [&](float x, float y, bool byGem) {
        const auto [red, green, blue] = colour(x, y);
        return red > 140 && red < 220 && green * 10 > red * 7 && green * 100 < red * (byGem ? 95 : 88) &&
               blue * 100 > red * 38 && blue * 100 < red * 65;
    };
    // The bare rod: a thin line of dull gold in its dark shadow.
    const auto bareRod = [&](float x, float y, float dx, float dy) {
        const auto [red, green, blue] = colour(x, y);
        const int beside = std::max(colour(x - dy * 3, y + dx * 3)[0], colour(x + dy * 3, y - dx * 3)[0]);
        return red > 85 && red < 170 && red - blue > 35 && beside * 10 < red * 6;
    };
    std::vector<float> heights;
    for (const auto& torch : field.GetTorches()) heights.push_back(torch.range);
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    constexpr float kGemEdge = 37;  // where the gem's medallion ends
    constexpr float kGemRim = 40;   // past its gold ring, which is no stud
    // The brass of the bowl: its rim, an ellipse below the sconce's point, and the cup's rounded body under
    // it;
    constexpr float kCupSide = 29;
    constexpr float kRimBelow = 8;
    constexpr float kCupDepth = 28;  // below the rim's middle
    // The flame and its glow: over the rim, which a level rod crosses, and up from it.
    constexpr float kGlowSide = 22;
    constexpr float kFlameSide = 20;
    constexpr float kFlameHalfHeight = 30;
    constexpr float kFlameMiddle = 18;  // above the sconce's point
    constexpr int kBare = 3;            // the least bare rod on either side of a stud
    const auto inBowl = [&](Point sconce, float x, float y) {
        const float across = x - static_cast<float>(sconce.x);
        const float below = y - static_cast<float>(sconce.y) - kRimBelow;
        const float up = static_cast<float>(sconce.y) - kFlameMiddle - y;
        if ((std::abs(across) < kGlowSide && std::abs(y - static_cast<float>(sconce.y)) < kRimBelow) ||
            std::hypot(across / kFlameSide, up / kFlameHalfHeight) < 1)
            return true;
        const float side = across / kCupSide;
        return std::abs(side) < 1 && (below > 0 ? side * side + below * below / (kCupDepth * kCupDepth) < 1
                                                : -below <= kRimBelow * std::sqrt(1 - side * side));
    };
    for (const Point sconce : SconcesOf(field)) {
        const std::vector<float> rods = RodsOf(field, sconce);
        for (size_t stone = 0; stone < rods.size(); ++stone) {
            if (rods[stone] < 0) continue;
            const Point gem = field.GetStones()[stone].point;
            const float length = rods[stone];
            const float dx = static_cast<float>(sconce.x - gem.x) / length;
            const float dy = static_cast<float>(sconce.y - gem.y) / length;
            int studs = 0;
            // A stud's brass from its first pixel to its last; its edge, shaded in places, may break it for a
            // pixel or two, but never bare rod.
            std::optional<float> first;
            float last = 0;
            int bare = 0;          // since the last stud, or the gem's edge
            int fewestBare = 100;  // on either side of any stud
            const auto endRun = [&] {
                if (first && last - *first >= 1 && last - *first <= 10) {
                    ++studs;
                    fewestBare = std::min(fewestBare, bare);
                    bare = 0;
                }
                first.reset();
            };
            for (float along = kGemEdge; along < length; along += 1) {
                const float x = static_cast<float>(gem.x) + dx * along;
                const float y = static_cast<float>(gem.y) + dy * along;
                if (inBowl(sconce, x, y)) break;
                const bool byGem = along < kGemRim + 12;
                const bool disc = along >= kGemRim && brass(x, y, byGem) &&
                                  brass(x - dy * 2.5F, y + dx * 2.5F, byGem) &&
                                  brass(x + dy * 2.5F, y - dx * 2.5F, byGem);
                if (disc) {
                    if (!first) first = along;
                    last = along;
                } else if (bareRod(x, y, dx, dy)) {
                    endRun();
                    ++bare;
                } else if (first && along - last > 2) {
                    endRun();
                }
            }
            endRun();
            if (studs > 0) fewestBare = std::min(fewestBare, bare);
            const auto needed =
                std::ranges::find_if(heights, [&](float range) { return range + 1 >= length; });
            const std::string rod = "the rod from the gem at " + std::to_string(gem.x) + ", " +
                                    std::to_string(gem.y) + " to the sconce at " + std::to_string(sconce.x) +
                                    ", " + std::to_string(sconce.y) +
                                    (RangeAt(field, sconce) == kNoFlame ? " (empty)" : " (lit)");
            inSight &= studs == needed - heights.begin() + 1 && fewestBare >= kBare;
            EXPECT_EQ(studs, needed - heights.begin() + 1) << when << ": studs in sight on " << rod;
            EXPECT_GE(fewestBare, kBare) << when << ": bare rod beside a stud on " << rod;
        }
    }
    return inSight;
}

}  // namespace

TEST_F(Play, TorchesWallShowsEveryStudThatTheReachRuleCounts) {
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    Snap("wall");
    ExpectEveryStudInSight(field, driver.Frame(), "as dealt");

    // The tallest flame, burning in each sconce in turn, hides no stud of its own rods nor of any other.
    const float tallest = std::ranges::max(field.GetTorches(), {}, &TorchField::Torch::range).range;
    for (const Point sconce : SconcesOf(field)) {
        if (RangeAt(field, sconce) != tallest) {
            const auto torch = std::ranges::find(field.GetTorches(), tallest, &TorchField::Torch::range);
            driver.Drag(torch->point, sconce);
            ASSERT_TRUE(driver.AdvanceUntil([&] { return RangeAt(field, sconce) == tallest; }, 3000));
            driver.FastForward(1500);  // the flame's sparks settle over the bowl
        }
        const std::string where = std::to_string(sconce.x) + ", " + std::to_string(sconce.y);
        if (!ExpectEveryStudInSight(field, driver.Frame(), "tallest flame at " + where))
            Snap("tallest at " + where);
    }
    Snap("tallest flame moved round");
}

TEST_F(Play, TorchesAreNotWonByTheTallestFlamesInTheLongestGaps) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
        // The start lights no whole row of stones, and fewer than half of them.
        std::map<int, std::pair<int, int>> rows;  // lit and all, by height
        for (const auto& stone : field.GetStones()) {
            rows[stone.point.y].first += stone.IsLit();
            ++rows[stone.point.y].second;
        }
        ASSERT_EQ(rows.size(), 3);
        for (const auto& [y, row] : rows)
            EXPECT_LT(row.first, row.second) << "seed " << seed << ", row " << y;
        EXPECT_LT(2 * field.CountLitStones(), std::ssize(field.GetStones())) << "seed " << seed;

        // Sconces by their longest rod, longest first; the flames, tallest first, go to them in that order,
        // and the sconces with the shortest rods stay empty.
        std::vector<Point> sconces = SconcesOf(field);
        std::ranges::stable_sort(sconces, std::greater{},
                                 [&](Point sconce) { return std::ranges::max(RodsOf(field, sconce)); });
        std::vector<float> ranges = RangesBySconce(field);
        std::ranges::sort(ranges, std::greater{});
        ASSERT_TRUE(DragInto(driver, field, sconces, ranges));
        for (size_t place = 0; place < sconces.size(); ++place)
            EXPECT_EQ(RangeAt(field, sconces[place]), ranges[place]);
        driver.FastForward(2500);
        EXPECT_FALSE(field.AreAllStonesLit()) << "seed " << seed;
        EXPECT_FALSE(field.IsSolved()) << "seed " << seed;
        if (seed == kSeeds[0]) Snap("greedy");
    }
}

namespace {

/// Every way of standing the flames of these ranges in the sconces, one in each (kNoFlame: left empty), that
/// lights every stone, tried sconce by sconce; a way is dropped as soon as a stone can no longer reach two
/// flames from the sconces still to fill and the flames still left.
std::vector<std::vector<float>> LightingArrangements(const Rods& rods, std::vector<float> ranges) {
    std::ranges::sort(ranges);
    std::vector<float> heights = ranges;
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::vector<int> left(heights.size());
    for (size_t height = 0; height < heights.size(); ++height)
        left[height] = static_cast<int>(std::ranges::count(ranges, heights[height]));
    const size_t stones = rods.front().size();
    const auto reaches = [&](size_t sconce, size_t stone, float height) {
        return rods[sconce][stone] >= 0 && height + 1 >= rods[sconce][stone];
    };
    std::vector<std::vector<float>> found;
    std::vector<float> standing(rods.size());
    std::vector<int> reaching(stones);
    const auto canStillLight = [&](size_t next, size_t stone) {
        int could = reaching[stone];
        for (size_t sconce = next; sconce < rods.size() && could < 2; ++sconce) {
            for (size_t height = 0; height < heights.size(); ++height) {
                if (left[height] > 0 && reaches(sconce, stone, heights[height])) {
                    ++could;
                    break;
                }
            }
        }
        return could >= 2;
    };
    const auto place = [&](const auto& self, size_t sconce) -> void {
        if (sconce == rods.size()) {
            found.push_back(standing);
            return;
        }
        for (size_t height = 0; height < heights.size(); ++height) {
            if (left[height] == 0) continue;
            --left[height];
            standing[sconce] = heights[height];
            for (size_t stone = 0; stone < stones; ++stone)
                reaching[stone] += reaches(sconce, stone, heights[height]);
            bool possible = true;
            for (size_t stone = 0; stone < stones && possible; ++stone)
                possible = canStillLight(sconce + 1, stone);
            if (possible) self(self, sconce + 1);
            for (size_t stone = 0; stone < stones; ++stone)
                reaching[stone] -= reaches(sconce, stone, heights[height]);
            ++left[height];
        }
    };
    place(place, 0);
    return found;
}

/// The fewest drags, each changing two flames' places, that turn one arrangement into the other. Each sconce
/// whose flame is wrong asks for a flame of one height in place of another; a ring of k such sconces, each
/// wanting the next one's flame, is put right by k - 1 drags, so the fewest drags are the wrong sconces less
/// the most rings that they can be split into. An empty sconce counts as one more height: a drag onto it
/// moves the flame there, and no ring is empty all round, so each of its drags has a flame to take.
int FewestDrags(const std::vector<float>& from, const std::vector<float>& to) {
    std::map<std::pair<float, float>, int> wants;  // from the height standing to the height wanted
    int wrong = 0;
    for (size_t sconce = 0; sconce < from.size(); ++sconce) {
        if (from[sconce] == to[sconce]) continue;
        ++wants[{from[sconce], to[sconce]}];
        ++wrong;
    }
    const auto mostRings = [&](const auto& self) -> int {
        const auto first = std::ranges::find_if(wants, [](const auto& want) { return want.second > 0; });
        if (first == wants.end()) return 0;
        const float start = first->first.first;
        int most = 0;
        std::vector<float> ring{start};
        // Every ring through the first height that still wants one, each height at most once in it.
        const auto follow = [&](const auto& next, float height) -> void {
            for (auto& [step, count] : wants) {
                if (step.first != height || count == 0) continue;
                if (step.second != start && std::ranges::find(ring, step.second) != ring.end()) continue;
                --count;
                if (step.second == start) {
                    most = std::max(most, 1 + self(self));
                } else {
                    ring.push_back(step.second);
                    next(next, step.second);
                    ring.pop_back();
                }
                ++count;
            }
        };
        follow(follow, start);
        return most;
    };
    return wrong - mostRings(mostRings);
}

}  // namespace

// A player who reasons out which flame each rod needs finds one answer, and no other arrangement lights every
// gem.
TEST_F(Play, TorchesLightEveryGemInOneArrangementOnly) {
    Lark::SeedGameRand(kSeeds[0]);
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    const std::vector<std::vector<float>> answers =
        LightingArrangements(RodsOfEverySconce(field), RangesBySconce(field));
    ASSERT_EQ(answers.size(), 1u);

    // That one arrangement, made by drags, wins.
    ASSERT_TRUE(DragInto(driver, field, SconcesOf(field), answers.front()));
    driver.FastForward(2500);
    EXPECT_TRUE(field.AreAllStonesLit());
    EXPECT_TRUE(field.IsSolved());
}

// A flame is of use only in a bowl with a rod that it reaches. Where the bowls of use to the shorter flames
// are no more than those flames, a player fills them by counting, and the rest follows; so each shorter
// height leaves more such bowls than there are flames of it and below.
TEST_F(Play, TorchesLeaveTheShorterFlamesMoreBowlsThanTheyCanFill) {
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    const Rods rods = RodsOfEverySconce(field);
    std::vector<float> heights = RangesBySconce(field);
    std::erase(heights, kNoFlame);
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    ASSERT_EQ(heights.size(), 3u);
    for (size_t height = 0; height + 1 < heights.size(); ++height) {
        const float reach = heights[height];
        const auto flames = std::ranges::count_if(
            field.GetTorches(), [&](const TorchField::Torch& torch) { return torch.range <= reach; });
        const auto bowls = std::ranges::count_if(rods, [&](const std::vector<float>& sconce) {
            return std::ranges::any_of(sconce, [&](float rod) { return rod >= 0 && reach + 1 >= rod; });
        });
        EXPECT_GT(bowls, flames) << "bowls with a rod that a flame of reach " << reach << " reaches";
    }
}

// However the flames are dealt, the one answer lies many drags away, so that it is reasoned out rather than
// stumbled on.
TEST_F(Play, TorchesStartManyDragsFromTheirAnswer) {
    constexpr int kFewestDrags = 6;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Lark::SeedGameRand(seed);
        Open("TORCHES");
        const TorchField& field = Current<QvFakelPuzzle>().GetField();
        const std::vector<float> ranges = RangesBySconce(field);
        const std::vector<std::vector<float>> answers =
            LightingArrangements(RodsOfEverySconce(field), ranges);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_GE(FewestDrags(ranges, answers.front()), kFewestDrags) << "seed " << seed;
    }
}

void Play::WinTorches() {
    auto& board = Current<QvFakelPuzzle>();
    Snap("start");
    TakeHint(*board.progressHint, 1500);
    // Each hint moves one flame; a deal can lie more than a dozen drags from the answer.
    for (int move = 0; move < 100; ++move) {
        const auto hint = board.GetField().FindHint();
        if (!hint) break;
        driver.Drag(hint->first, hint->second);
        driver.FastForward(2000);
        if (move == 1) Snap("middle");
    }
    // The wall counts as lit once its gems have stayed lit a while: until then a click on a flame is play.
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.GetField().IsSolved(); }, 5000));
    Snap("end");
}

TEST_F(Play, QvSwap) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<QvSwapBoard>("OWL_CARVING");
        WinOwlCarving();
        LeaveWon();
    }
}

void Play::WinOwlCarving() {
    auto& board = Current<QvSwapBoard>();
    AssembleOwlCarving();
    const Point stones[] = {{150, 200}, {874, 430}, {874, 200}, {150, 430}};
    for (const int stone : {0, 1, 3, 2, 3, 0, 1, 2}) driver.Click(stones[stone]);
    driver.FastForward(600);
    Snap("stones");
    EXPECT_EQ(board.GetStage(), QvSwapBoard::Stage::Ordering);
    driver.Click(stones[3]);
}

namespace {

/// Swaps the owl carving's blocks as its hints say, a dozen swaps at most, until it is whole.
void SwapTheCarvingWhole(test::AppDriver& driver, QvSwapBoard& board) {
    for (int move = 0; move < 12 && board.GetStage() == QvSwapBoard::Stage::Swapping; ++move) {
        const auto hint = board.GetBlocks().FindHint();
        if (!hint) break;
        driver.Click(ToPoint(hint->first));
        driver.Click(ToPoint(hint->second));
        driver.FastForward(1200);
    }
}

}  // namespace

// A player who has read the stones' tip before, and plays the carving again, sees the glow run its course.
TEST_F(Play, OwlStonesShowThatTheyTakeNoPressWhileTheyGlowByThemselves) {
    for (int run = 0; run < 2; ++run) {
        Enter<QvSwapBoard>("OWL_CARVING");
        SwapTheCarvingWhole(driver, Current<QvSwapBoard>());
        ASSERT_EQ(Current<QvSwapBoard>().GetStage(), QvSwapBoard::Stage::Assembled)
            << "the carving is whole and its stones glow";
        ASSERT_EQ(Current<QvSwapBoard>().IsStoryOrTutorialShowing(), run == 0) << "the tip shows once";
    }
    auto& board = Current<QvSwapBoard>();
    // Until they take presses the stones stand faded, as a control that is not ready does.
    const auto stonesStandFaded = [&] {
        int faded = 0;
        for (const char* name : {"stone0", "stone1", "stone2", "stone3"}) {
            const ispy::Layer* layer = board.GetScene()->FindLayer(name);
            faded += layer && layer->visible && layer->picture->color.alpha < 160 ? 1 : 0;
        }
        return faded;
    };
    EXPECT_EQ(stonesStandFaded(), 4) << "glowing by themselves, the stones look ready for presses";
    const Point stone{150, 200};
    driver.MoveMouse(stone);
    driver.FastForward(50);
    EXPECT_EQ(driver.desktop.cursor, platform::Cursor::Forbidden) << "a press now would not count";
    Snap("glow");
    driver.MoveMouse({512, 60});
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden) << "away from the stones";
    // A hand that presses at once sees no pointer: the press itself shows that it did not count.
    const auto redOnStone = [&] {
        const ImageLib::Image frame = driver.Frame();
        int red = 0;
        for (int y = stone.y - 40; y < stone.y + 40; ++y) {
            for (int x = stone.x - 40; x < stone.x + 40; ++x) {
                const uint32_t pixel = frame.pixels[y * frame.width + x];
                const int r = (pixel >> 16) & 0xFF;
                const int g = (pixel >> 8) & 0xFF;
                const int b = pixel & 0xFF;
                red += r > 150 && r > 2 * g && r > 2 * b ? 1 : 0;
            }
        }
        return red;
    };
    ASSERT_EQ(board.GetStage(), QvSwapBoard::Stage::Assembled);
    EXPECT_EQ(redOnStone(), 0);
    driver.Click(stone);
    driver.FastForward(100);
    Snap("refused");
    EXPECT_GT(redOnStone(), 60) << "a press during the glow looks like one that counts";
    driver.FastForward(1000);
    EXPECT_EQ(redOnStone(), 0) << "the sign stays";
    // A hand that keeps pressing until the stones go dark, and reads the tip away at once.
    // Its presses stop once the stones go dark: a press then would count as I.
    for (int press = 0; press < 50 && board.GetStage() == QvSwapBoard::Stage::Assembled; ++press) {
        driver.Press(stone);
        driver.Release(stone);
        driver.Advance(100);
    }
    ASSERT_EQ(board.GetStage(), QvSwapBoard::Stage::Ordering);
    for (int click = 0; click < 10 && board.IsStoryOrTutorialShowing(); ++click) {
        driver.Click(kCorner);
        driver.Advance(100);
    }
    EXPECT_FALSE(board.GetRefusedPress()) << "a cross from the glow stands over a stone that takes presses";
    EXPECT_EQ(stonesStandFaded(), 0) << "the stones take presses but still look as if they did not";
    ReadOn();
    driver.MoveMouse(stone);
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden)
        << "the stones take presses once they are dark";
    driver.Click(stone);
    driver.FastForward(100);
    EXPECT_EQ(redOnStone(), 0) << "a press that counts";
    // The same stone again breaks the order: the stones go dark, and the cross says why.
    driver.Click(stone);
    driver.FastForward(100);
    Snap("order broken");
    EXPECT_GT(redOnStone(), 60) << "a press that breaks the order";
}

void Play::AssembleOwlCarving() {
    auto& board = Current<QvSwapBoard>();
    Snap("start");
    TakeHint(*board.progressHint, 1500);
    for (int move = 0; move < 12; ++move) {
        const auto hint = board.GetBlocks().FindHint();
        if (!hint) break;
        driver.Click(ToPoint(hint->first));
        driver.Click(ToPoint(hint->second));
        driver.FastForward(500);
        if (move == 4) Snap("middle");
        driver.FastForward(700);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetStage() != QvSwapBoard::Stage::Swapping; }));
    driver.FastForward(1000);
    Snap("help");
    ReadOn();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetStage() == QvSwapBoard::Stage::Ordering; }));
}

// A player who reads the tip as it comes, watches the glow end and then presses I, II, III, IV at once has
// each press counted: none of them is spent on closing a tip.
TEST_F(Play, OwlStonesTakeTheFirstRoundOfPressesOnceTheGlowEnds) {
    auto& board = Enter<QvSwapBoard>("OWL_CARVING");
    SwapTheCarvingWhole(driver, board);
    const Point stones[] = {{150, 200}, {874, 430}, {874, 200}, {150, 430}};  // I, II, III, IV
    // While the stones glow by themselves a tip is closed by a click on the stone that it points at.
    for (int step = 0; step < 200 && board.GetStage() == QvSwapBoard::Stage::Assembled; ++step) {
        if (board.IsStoryOrTutorialShowing()) {
            if (step < 20) Snap("tip");
            driver.Click(stones[0]);
        }
        driver.Advance(100);
    }
    ASSERT_EQ(board.GetStage(), QvSwapBoard::Stage::Ordering) << "the stones never went dark";
    driver.Advance(300);
    Snap("ready");
    for (const Point stone : stones) {
        driver.Click(stone);
        driver.Advance(300);
    }
    Snap("first round");
    EXPECT_EQ(board.GetStage(), QvSwapBoard::Stage::Lit) << "the first round of presses counted for nothing";
    EXPECT_TRUE(driver.AdvanceUntil([&] { return HasLeftLevel() || board.IsLevelCompleted(); }, 10'000))
        << "the whole order did not end the level";
}

// A player who closes the tip that comes with the glow, and presses I, II, III, IV at once, has each press
// counted: the stones look ready as soon as the tip has gone.
TEST_F(Play, OwlStonesTakeThePressesThatFollowTheTipAtOnce) {
    auto& board = Enter<QvSwapBoard>("OWL_CARVING");
    SwapTheCarvingWhole(driver, board);
    ASSERT_TRUE(board.IsStoryOrTutorialShowing()) << "no tip came with the glow";
    for (int click = 0; click < 10 && board.IsStoryOrTutorialShowing(); ++click) {
        driver.Click(kCorner);
        driver.Advance(100);
    }
    const Point stones[] = {{150, 200}, {874, 430}, {874, 200}, {150, 430}};  // I, II, III, IV
    for (const Point stone : stones) {
        driver.Advance(600);
        driver.Click(stone);
        if (stone == stones[0]) Snap("first press");
    }
    driver.Advance(100);
    EXPECT_EQ(board.GetStage(), QvSwapBoard::Stage::Lit) << "presses right after the tip counted for nothing";
    EXPECT_FALSE(board.GetRefusedPress()) << "a press was crossed out";
}

// A quick hand clicks on before the game has drawn the last stone lit; the order stays complete.
TEST_F(Play, QvSwapTakesTheLastStoneOfTheOrderAtOnce) {
    auto& board = Enter<QvSwapBoard>("OWL_CARVING");
    AssembleOwlCarving();
    const Point stones[] = {{150, 200}, {874, 430}, {874, 200}, {150, 430}};
    for (const int stone : {0, 1, 2}) driver.Click(stones[stone]);
    for (const Point at : {stones[3], stones[0]}) {
        driver.desktop.Post({.type = platform::EventType::MouseDown, .x = at.x, .y = at.y});
        driver.desktop.Post({.type = platform::EventType::MouseUp, .x = at.x, .y = at.y});
    }
    driver.Advance(100);
    Snap("lit");
    EXPECT_EQ(board.GetStage(), QvSwapBoard::Stage::Lit);
    LeaveWon();
}

TEST_F(Play, QvSwapChars) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<QvSwapChars>("PRINTING_PRESS");
        WinPrintingPress();
        LeaveWon();
    }
}

void Play::WinPrintingPress() {
    auto& board = Current<QvSwapChars>();
    Snap("start");
    driver.Click({512, 354});
    TakeHint(*board.progressHint, 1400);
    for (int move = 0; const auto hint = board.GetType().FindHint(); ++move) {
        const int wrong = board.GetType().CountWrong();
        const Point first = ToPoint(board.GetTiles().GetCenter(hint->first));
        const Point second = ToPoint(board.GetTiles().GetCenter(hint->second));
        // A letter that is selected and then dragged must not stay selected for the next move.
        driver.Click(first);
        if (move % 2) {
            driver.Click(second);
        } else {
            driver.Drag(first, second);
        }
        driver.FastForward(700);
        if (move == 2) Snap("middle");
        ASSERT_LT(board.GetType().CountWrong(), wrong);
    }
    EXPECT_EQ(board.GetFoundCountText(), board.GetTotalCountText());
    driver.FastForward(1500);
    Snap("end");
}

TEST_F(Play, QvJigSaw) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<JigSawIspy>("PLAYBILL");
        WinPlaybill();
        LeaveWon();
    }
}

TEST_F(Play, PlaybillScrapsStayOnTheTableClearOfThePanel) {
    auto& board = Enter<JigSawIspy>("PLAYBILL");
    const Lark::Rect skip = test::OnScreen(*board.skipButton);
    for (const auto& piece : board.GetPieces()) {
        if (piece->fixed) continue;
        const Point grip = ToPoint(ISpyPiece::From(*piece).GetCenter());
        if (board.PieceAt(grip) != piece.get()) continue;
        // Dropped on the Skip button, with the mouse as far down and right as it goes.
        driver.Drag(grip, {skip.x + skip.width / 2, skip.y + skip.height / 2}, 6);
        driver.FastForward(600);
        const Lark::Rect box = ISpyPiece::From(*piece).face->picture->GetScreenRect();
        EXPECT_FALSE(box.Intersects(skip)) << "scrap " << piece->id << " went under the Skip button";
        EXPECT_LE(box.Bottom(), board.skipButton->y) << "scrap " << piece->id << " went under the panel";
    }
}

TEST_F(Play, PlaybillScrapsKeepTheirStackingWhileNobodyTouchesThem) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        auto& board = Enter<JigSawIspy>("PLAYBILL");
        const auto stacking = [&] {
            std::vector<const JigSaw::Piece*> order;
            for (const auto& piece : board.GetPieces()) order.push_back(piece.get());
            std::ranges::stable_sort(order, {}, &JigSaw::Piece::layerNumber);
            return order;
        };
        for (int drop = 0; drop < 3; ++drop) {
            const auto loose = std::ranges::find(board.GetPieces(), false, &JigSaw::Piece::fixed);
            const Point grip = ToPoint(ISpyPiece::From(**loose).GetCenter());
            driver.Drag(grip, grip + Point{30, 20}, 4);
            driver.FastForward(100);
            const auto dropped = stacking();
            // Scraps pulse now and then to show themselves, and stay where they lie in the heap.
            driver.FastForward(5000);
            EXPECT_EQ(stacking(), dropped) << "seed " << seed << ", drop " << drop;
        }
    }
}

namespace {

/// A point of the scrap where nothing lies over it.
std::optional<Point> FindGrip(const JigSawIspy& board, const JigSaw::Piece& piece) {
    const Point corner = ToPoint(piece.GetPosition());
    const Point size = ToPoint(piece.GetSize());
    for (int y = size.y / 2; y < size.y; y += 7) {
        for (int x = size.x / 2; x < size.x; x += 7) {
            for (const Point at : {corner + Point{x, y}, corner + Point{size.x - x, size.y - y}}) {
                if (board.PieceAt(at) == &piece) return at;
            }
        }
    }
    return {};
}

}  // namespace

// A scrap that has snapped into place stays there, under the loose ones, whatever joins it: here the scrap
// above the middle one is dropped a little off its place beside it, while the scrap on its left lies further
// off, as a player leaves scraps about the mount.
TEST_F(Play, PlaybillScrapsInPlaceStayThereWhateverJoinsThem) {
    for (const uint32_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        Lark::SeedGameRand(seed);
        auto& board = Enter<JigSawIspy>("PLAYBILL");
        const auto carry = [&](int id, Point offHome) {
            JigSaw::Piece& piece = *board.FindPiece(id);
            // What covers it is put aside, at the right of the table, clear of the mount.
            for (int aside = 0; aside < 8 && !FindGrip(board, piece); ++aside) {
                const Point middle = ToPoint(ISpyPiece::From(piece).GetCenter());
                driver.Drag(middle, {880, 140 + aside * 50}, 4);
                driver.FastForward(300);
            }
            const std::optional<Point> grip = FindGrip(board, piece);
            ASSERT_TRUE(grip) << "scrap " << id << " is buried";
            driver.Drag(*grip, *grip + ToPoint(piece.home - piece.GetPosition()) + offHome, 4);
            driver.FastForward(300);
        };
        JigSaw::Piece& middle = *board.FindPiece(4);
        carry(4, {2, -2});
        ASSERT_TRUE(middle.fixed);
        carry(3, {28, 0});
        ASSERT_FALSE(board.FindPiece(3)->AnyJoined());
        carry(1, {14, 0});
        Snap("joined");
        EXPECT_EQ(middle.GetPosition(), middle.home) << "the middle scrap was carried out of its place";
        EXPECT_EQ(middle.layerNumber, JigSaw::Piece::kHomeLayer) << "the middle scrap lies over loose ones";
        EXPECT_TRUE(board.FindPiece(1)->fixed) << "the scrap that joined it in its place is loose";
        for (const auto& piece : board.GetPieces()) {
            if (piece->fixed) {
                EXPECT_EQ(piece->GetPosition(), piece->home) << "scrap " << piece->id;
            }
        }
    }
}

void Play::WinPlaybill() {
    auto& board = Current<JigSawIspy>();
    Snap("start");
    TakeHint(*board.progressHint, 1300);
    for (int move = 0; move < 9 && !board.IsAssembled(); ++move) {
        const auto loose = std::ranges::find(board.GetPieces(), false, &JigSaw::Piece::fixed);
        const Point grip = ToPoint(ISpyPiece::From(**loose).GetCenter());
        const JigSaw::Piece& top = *board.PieceAt(grip);
        driver.Drag(grip, grip + ToPoint(top.home - top.GetPosition()) + Point{5, -5});
        driver.FastForward(300);
        if (move == 5) Snap("middle");
    }
    Snap("end");
}

TEST_F(Play, QvPhotoRobot) {
    for (const uint32_t seed : kSeeds) {
        Lark::SeedGameRand(seed);
        Enter<QvPhotoRobotBoard>("MAGIC_LANTERN");
        WinMagicLantern();
        LeaveWon();
    }
}

void Play::WinMagicLantern() {
    auto& board = Current<QvPhotoRobotBoard>();
    const std::vector<Identikit::Part>& parts = board.GetIdentikit().parts;
    constexpr Point kLantern{512, 530};
    const Point stocks[] = {{150, 550}, {315, 550}, {730, 550}, {885, 550}};
    const auto useHint = [&] {
        AwaitHint(*board.progressHint);
        Click(*board.progressHint);
        EXPECT_TRUE(board.progressHint->disabled);
        AwaitHint(*board.progressHint);
    };
    const auto step = [&](Point button) {
        driver.Click(button);
        driver.FastForward(500);
    };
    Snap("start");
    EXPECT_EQ(board.GetFoundCountText(), "") << "the sphere has no finds to count";
    driver.Drag(stocks[0], kLantern);
    EXPECT_EQ(parts[0].current, -1) << "the lantern is not lit";
    useHint();
    step(kLantern);
    useHint();

    driver.Drag(stocks[0], {200, 450});
    driver.FastForward(500);
    for (const Point stock : stocks) driver.Drag(stock, kLantern);
    driver.FastForward(2000);
    Snap("loaded");
    useHint();
    step({919, 127});
    EXPECT_EQ(parts[0].current, 2) << "the hint locks the hat";
    // Twelve slides a part: the eyes go back from the first to the last, and on round to Orlo's monocle.
    step({781, 237});
    EXPECT_EQ(parts[1].current, 11) << "the slides wrap round";
    for (int press = 0; press < 4; ++press) step({919, 237});
    EXPECT_EQ(parts[1].current, 3);
    Snap("middle");
    // His white beard is the third slide of whiskers.
    step({919, 347});
    step({919, 347});
    EXPECT_FALSE(board.IsLevelCompleted()) << "the collar is not yet his";
    step({919, 457});
    Snap("end");
    // The face is matched: its arrows no longer turn the slides behind the banner.
    std::vector<int> won(parts.size());
    std::ranges::transform(parts, won.begin(), &Identikit::Part::current);
    for (const Point arrow : {Point{919, 127}, {781, 237}, {919, 347}, {781, 457}}) step(arrow);
    for (size_t part = 0; part < parts.size(); ++part) EXPECT_EQ(parts[part].current, won[part]) << part;
}

TEST_F(Play, MagicLanternIsNotWonByCopyingTheMirrorAsItStands) {
    auto& board = Enter<QvPhotoRobotBoard>("MAGIC_LANTERN");
    const std::vector<Identikit::Part>& parts = board.GetIdentikit().parts;
    constexpr Point kLantern{512, 530};
    const auto press = [&](int row, bool next) {
        driver.Click({next ? 919 : 781, 127 + 110 * row});
        driver.FastForward(500);
    };
    driver.Click(kLantern);
    driver.FastForward(1000);
    for (const Point stock : {Point{150, 550}, {315, 550}, {730, 550}, {885, 550}})
        driver.Drag(stock, kLantern);
    driver.FastForward(2000);
    // The mirror shows the hat's pin on the right and the monocle on the left, and the photograph the bow's
    // stud on the left. The slides that copy the mirror as it stands, and the photograph turned round like
    // it, are the first hat, the fourth eyes and the fifth collar after the first.
    press(0, true);
    for (int step = 0; step < 4; ++step) press(1, true);
    press(2, true);
    press(2, true);
    for (int step = 0; step < 5; ++step) press(3, true);
    driver.FastForward(1000);
    EXPECT_EQ(parts[0].current, 1);
    EXPECT_EQ(parts[1].current, 4);
    EXPECT_EQ(parts[3].current, 5);
    EXPECT_FALSE(board.IsLevelCompleted()) << "the face in the mirror is the wrong way round";
    Snap("as the mirror");
    // The mirror's parts turned round, and the photograph's as they stand, are Orlo's.
    press(0, true);
    press(1, false);
    for (int step = 0; step < 8; ++step) press(3, true);
    driver.FastForward(1500);
    EXPECT_TRUE(board.IsLevelCompleted());
}

// The mirror keeps the hat and the eyes and mists over the rest, which only the photograph tucked into its
// frame shows; the face is pieced together from the two, so what tells his beard and his bow from their
// look-alikes must show in the photograph.
TEST_F(Play, MagicLanternsPhotographShowsWhatTheMirrorMistsOver) {
    Enter<QvPhotoRobotBoard>("MAGIC_LANTERN");
    driver.MoveMouse({512, 700});
    driver.Advance(50);
    const ImageLib::Image frame = driver.Frame();
    const auto count = [&](Lark::Rect area, auto isOfItsKind) {
        int found = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const uint32_t pixel = frame.pixels[(static_cast<size_t>(y) * frame.width) + x];
                const int red = static_cast<int>((pixel >> 16) & 0xFFU);
                const int green = static_cast<int>((pixel >> 8) & 0xFFU);
                const int blue = static_cast<int>(pixel & 0xFFU);
                found += isOfItsKind(red, green, blue) ? 1 : 0;
            }
        }
        return found;
    };
    // Left of the photograph, where the mirror would show the side of his beard, the mist is pale all over.
    const auto isDark = [](int red, int green, int blue) { return std::max({red, green, blue}) < 150; };
    EXPECT_EQ(count({100, 250, 44, 50}, isDark), 0) << "the mirror shows his whiskers";
    // The photograph's white beard, below its torn edge, on the dark print.
    const auto isPale = [](int red, int green, int blue) { return std::min({red, green, blue}) > 150; };
    EXPECT_GT(count({190, 250, 70, 30}, isPale), 100) << "the photograph shows no whiskers";
    EXPECT_GT(count({190, 250, 70, 30}, isDark), 100) << "the beard does not stand out on the print";
    // Below the beard's point, his red bow reaches out on both sides, and its gold stud shows on the left
    // wing only: the one thing that tells his bow from the plain one and from the one with the stud on the
    // right.
    const Lark::Rect leftWing{186, 280, 36, 28};
    const Lark::Rect rightWing{244, 286, 36, 28};
    const auto isRed = [](int red, int green, int blue) {
        return red > 80 && red > 2 * green && red > 2 * blue;
    };
    const auto isGold = [](int red, int green, int blue) {
        return red > 180 && green > 140 && blue < 150 && red - blue > 60;
    };
    EXPECT_GT(count(leftWing, isRed), 60) << "the bow's left wing is hidden";
    EXPECT_GT(count(rightWing, isRed), 60) << "the bow's right wing is hidden";
    EXPECT_GT(count(leftWing, isGold), 15) << "the stud on the bow's left wing cannot be seen";
    EXPECT_EQ(count(rightWing, isGold), 0) << "something gold on the right wing looks like a stud";
}

TEST_F(Play, PuzzleCloseUps) {
    Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    WinAtticLocks();
    LeaveWon();
}

void Play::WinAtticLocks() {
    auto& board = Current<QvMiniIspyBoard>();
    const auto awaitFlag = [&](const char* flag) {
        EXPECT_TRUE(driver.AdvanceUntil([&] { return board.GetScene().flags.HasFlag(flag); }, 6000)) << flag;
        driver.FastForward(1100);
    };
    const auto turn = [this](Point cell) {
        driver.Click(Point{322, 191} + cell * 90);
        driver.FastForward(300);
    };
    const auto slide = [this](Point from, Point to) {
        driver.Drag(Point{367, 155} + from * 90, Point{367, 155} + to * 90);
    };
    constexpr Point kFuseBox{750, 400};
    Snap("start");
    driver.Click(kFuseBox);
    turn({1, 0});
    driver.FastForward(900);
    Snap("alarm");
    awaitFlag("alarm_rang");

    driver.Click(kFuseBox);
    for (const Point cell : {Point{0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}) turn(cell);
    driver.FastForward(400);
    Snap("wires");
    awaitFlag("light_on");

    driver.Click({505, 565});
    driver.FastForward(2500);
    Snap("cars");
    slide({1, 3}, {3, 3});
    slide({2, 1}, {2, 2});
    slide({1, 0}, {1, 2});
}

bool NearlyAlike(Lark::Color one, Lark::Color other) {
    return std::abs(one.red - other.red) < 24 && std::abs(one.green - other.green) < 24 &&
           std::abs(one.blue - other.blue) < 24;
}

/// Of the pixels where the opened toy box differs from the closed one (the red car out, its place empty), the
/// share that the frame shows as the opened box has them.
double ShareOfOpenBoxShown(const ImageLib::Image& frame, const ispy::Level& scene) {
    const ispy::Layer* open = scene.FindLayer("toy_box_open");
    const ispy::Layer* closed = scene.FindLayer("toy_box");
    if (!open || !open->GetImage() || !closed || !closed->GetImage()) {
        ADD_FAILURE() << "no toy box in the scene";
        return 0;
    }
    const Lark::Rect at = open->GetBounds();
    const Lark::Rect closedAt = closed->GetBounds();
    int telling = 0;
    int shown = 0;
    for (int y = 0; y < at.height; ++y) {
        for (int x = 0; x < at.width; ++x) {
            const Lark::Color own = ispy::GetImagePixel(open->GetImage().get(), y, x);
            const Lark::Point point{at.x + x, at.y + y};
            if (own.alpha != 0xFF || !Lark::Rect{0, 0, frame.width, frame.height}.Contains(point)) continue;
            const Lark::Color before =
                ispy::GetImagePixel(closed->GetImage().get(), point.y - closedAt.y, point.x - closedAt.x);
            if (before.alpha == 0xFF && NearlyAlike(own, before)) continue;
            ++telling;
            const Lark::Color there{frame.pixels[static_cast<size_t>(point.y) * frame.width + point.x]};
            shown += NearlyAlike(own, there) ? 1 : 0;
        }
    }
    EXPECT_GT(telling, 200) << "the opened box hardly differs from the closed one";
    return telling > 0 ? static_cast<double>(shown) / telling : 0;
}

/// Opens the attic's box of tin cars and slides the cars until the red one drives out.
void SolveTheTinCars(test::AppDriver& driver) {
    driver.Click({505, 565});
    driver.FastForward(2500);
    const auto slide = [&driver](Point from, Point to) {
        driver.Drag(Point{367, 155} + from * 90, Point{367, 155} + to * 90);
    };
    slide({1, 3}, {3, 3});
    slide({2, 1}, {2, 2});
    slide({1, 0}, {1, 2});
}

TEST_F(Play, ASolvedCloseUpShowsItsWayOutAndTheSceneShowsTheBoxOpened) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    const ispy::Flags& flags = board.GetScene().flags;
    SolveTheTinCars(driver);
    // The panel's buttons leave as the close-up ends, none over another.
    const Lark::Widget& skip = *board.skipButton;
    const Lark::Widget* close = board.FindPanelButton(kCloseId);
    ASSERT_NE(close, nullptr);
    bool apart = true;
    const auto expectApart = [&](int ms) {
        (void)driver.AdvanceUntil(
            [&] {
                if (apart && skip.visible && close->visible &&
                    test::OnScreen(skip).Intersects(test::OnScreen(*close))) {
                    apart = false;
                    ADD_FAILURE() << "skip " << test::Describe(test::OnScreen(skip)) << " over close "
                                  << test::Describe(test::OnScreen(*close));
                }
                return false;
            },
            ms);
    };
    expectApart(1600);  // The red car has driven out by now.
    Snap("driven out");
    EXPECT_TRUE(flags.HasFlag("[sublocation_cars]")) << "the way out is gone before it can be seen";
    expectApart(1000);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !flags.HasFlag("[sublocation_cars]"); }, 3000));
    expectApart(1200);
    EXPECT_FALSE(skip.visible || close->visible);
    // Once the scene is back, the step's message tells what is left.
    EXPECT_EQ(board.GetController().smallHints->GetText(), app.GetTexts().GetText("LOCKS_NOW_WIRES"));
    driver.FastForward(1500);
    Snap("scene");
    EXPECT_TRUE(flags.HasFlag("car_free"));
    EXPECT_GT(ShareOfOpenBoxShown(driver.Frame(), board.GetScene()), 0.8);

    // A click on the opened box says it is done: no close-up of the cars again, and the box stays open.
    driver.Click({505, 565});
    EXPECT_FALSE(driver.AdvanceUntil([&] { return flags.HasFlag("[sublocation_cars]"); }, 2000))
        << "the solved cars open again";
    EXPECT_EQ(board.GetController().smallHints->GetText(), app.GetTexts().GetText("LOCKS_CARS_DONE"));
    Snap("clicked again");
    EXPECT_GT(ShareOfOpenBoxShown(driver.Frame(), board.GetScene()), 0.8) << "the box looks shut again";
    EXPECT_TRUE(flags.HasFlag("car_free"));
    EXPECT_FALSE(board.IsLevelCompleted());
}

// With the light mended first, the cars are the last task: their close-up must give way to the scene before
// the level's win plays over it.
TEST_F(Play, ACloseUpThatWinsTheLevelGivesWayToTheSceneFirst) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    const ispy::Flags& flags = board.GetScene().flags;
    driver.Click({750, 400});
    for (const Point cell : {Point{0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}) {
        driver.Click(Point{322, 191} + cell * 90);
        driver.FastForward(300);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return flags.HasFlag("light_on"); }, 6000));
    driver.FastForward(1100);
    ReadOn();
    SolveTheTinCars(driver);
    driver.Advance(1100);  // The red car has driven out; the close-up still shows.
    ASSERT_TRUE(flags.HasFlag("[sublocation_cars]"));
    // The close-up's top-left corner, clear of the cars and of the scene's own toy box.
    static constexpr Lark::Rect kCorner{212, 80, 110, 80};
    const auto corner = [this] {
        const ImageLib::Image frame = driver.Frame();
        std::vector<uint32_t> pixels;
        for (int y = kCorner.y; y < kCorner.Bottom(); ++y) {
            for (int x = kCorner.x; x < kCorner.Right(); ++x)
                pixels.push_back(frame.pixels[y * frame.width + x]);
        }
        return pixels;
    };
    const std::vector<uint32_t> closeUp = corner();
    Snap("driven out");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsLevelCompleted(); }, 5000));
    driver.Advance(600);
    Snap("won");
    const std::vector<uint32_t> won = corner();
    const auto near = [](uint32_t one, uint32_t other) {
        return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(static_cast<int>((one >> shift) & 0xFF) -
                            static_cast<int>((other >> shift) & 0xFF)) < 24;
        });
    };
    size_t same = 0;
    for (size_t at = 0; at < won.size(); ++at) same += near(won[at], closeUp[at]) ? 1 : 0;
    EXPECT_LT(same, won.size() / 10) << same << " of " << won.size()
                                     << " pixels of the close-up still show after the level is won";
    EXPECT_GT(ShareOfOpenBoxShown(driver.Frame(), board.GetScene()), 0.8)
        << "the win stands over the box still closed";
    LeaveWon();
}

TEST_F(Play, PuzzleCloseUpsCanBeClosedOrSkipped) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    const ispy::Flags& flags = board.GetScene().flags;
    constexpr Point kToyBox{505, 565};
    constexpr Point kFuseBox{750, 400};
    const auto open = [&](Point gate, const char* closeUp) {
        driver.Click(gate);
        driver.FastForward(1500);
        EXPECT_TRUE(flags.HasFlag(std::string("[sublocation_") + closeUp + "]"))
            << closeUp << " did not open";
    };
    const auto skip = [&] {
        const Lark::Widget& button = *board.skipButton;
        ASSERT_TRUE(driver.AdvanceUntil([&] { return button.visible && !button.disabled; }, 45'000))
            << "the skip button never charges";
        Click(button);
        driver.FastForward(1500);
    };

    open(kToyBox, "cars");
    const Lark::Widget* close = board.FindPanelButton(kCloseId);
    ASSERT_TRUE(close && close->visible);
    Snap("cars");
    Click(*close);
    driver.FastForward(1500);
    EXPECT_FALSE(flags.HasFlag("[sublocation_cars]"));
    EXPECT_FALSE(flags.HasFlag("car_free")) << "closing runs nothing";
    EXPECT_FALSE(close->visible);

    open(kToyBox, "cars");
    skip();
    EXPECT_FALSE(flags.HasFlag("[sublocation_cars]"));
    EXPECT_TRUE(flags.HasFlag("car_free"));
    EXPECT_FALSE(board.IsLevelCompleted()) << "one of two tasks is done";
    driver.Click(kToyBox);
    driver.FastForward(1500);
    EXPECT_FALSE(flags.HasFlag("[sublocation_cars]")) << "the cars are free";

    open(kFuseBox, "wires");
    Snap("wires");
    skip();
    EXPECT_FALSE(flags.HasFlag("[sublocation_wires]"));
    EXPECT_TRUE(flags.HasFlag("light_on"));
    EXPECT_FALSE(flags.HasFlag("alarm_rang"));
    LeaveWon();
}

TEST_F(Play, TorchesNeverStandSoThatEveryStoneIsLit) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Lark::SeedGameRand(seed);
        Open("TORCHES");
        EXPECT_FALSE(Current<QvFakelPuzzle>().GetField().AreAllStonesLit()) << "seed " << seed;
    }
}

// The last box wins the level at once: the sphere's count of the boxes says so while the level closes.
TEST_F(Play, TheSphereCountsTheLastBoxOfTheLocksAsTheLevelCloses) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    const auto turn = [this](Point cell) {
        driver.Click(Point{322, 191} + cell * 90);
        driver.FastForward(300);
    };
    driver.Click({750, 400});
    for (const Point cell : {Point{0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}) turn(cell);
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.sphere.counter.GetShownCount() == "1"; }, 6000))
        << "the fuse box mended, the sphere counts one box";
    driver.FastForward(4000);
    driver.Click({505, 565});
    driver.FastForward(2500);
    for (const auto& [from, to] : {std::pair{Point{1, 3}, Point{3, 3}}, {{2, 1}, {2, 2}}, {{1, 0}, {1, 2}}})
        driver.Drag(Point{367, 155} + from * 90, Point{367, 155} + to * 90);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetScene().flags.HasFlag("car_free"); }, 8000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.GetController().TopSubLocation(); }, 4000));
    driver.Advance(200);
    Snap("won");
    EXPECT_EQ(board.sphere.counter.GetShownCount(), "2")
        << "the box of cars opened, and the sphere counts one";
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }, 8000));
    driver.FastForward(1000);
    Snap("closing");
    EXPECT_EQ(board.sphere.counter.GetShownCount(), "2") << "both boxes open, and the sphere does not say so";
}
