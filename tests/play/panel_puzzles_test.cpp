// The puzzles over the bottom panel, and the sliding cars, won by the mouse alone.

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "display/graphics.h"
#include "display/memory_image.h"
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
    driver.Click({292, 164});
    driver.Advance(100);
    EXPECT_FALSE(walk.IsWalking());
    ASSERT_TRUE(board.GetMaze().GetRefusedPlace());
    EXPECT_EQ(MazeCellAt(*board.GetMaze().GetRefusedPlace()), (Point{5, 3}));
    Snap("refused");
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

/// The wall draws a rod from each stone to the sconces in line with it that no other stone stands between; a
/// sconce between two stones is joined to both.
std::vector<float> RodsOf(const TorchField& field, Point sconce) {
    std::vector<float> rods;
    const auto between = [](Point a, Point middle, Point b) {
        const auto within = [](int low, int value, int high) {
            return std::min(low, high) < value && value < std::max(low, high);
        };
        return (a.x == b.x && middle.x == a.x && within(a.y, middle.y, b.y)) ||
               (a.y == b.y && middle.y == a.y && within(a.x, middle.x, b.x));
    };
    for (const auto& stone : field.GetStones()) {
        const Point at = stone.point;
        const bool inLine = at.x == sconce.x || at.y == sconce.y;
        const bool hidden = std::ranges::any_of(field.GetStones(), [&](const TorchField::Stone& other) {
            return between(at, other.point, sconce);
        });
        rods.push_back(inLine && !hidden ? std::hypot(at.x - sconce.x, at.y - sconce.y) : -1.0F);
    }
    return rods;
}

/// Each seed's wall is a test of its own, since trying every torch in every sconce takes minutes.
class Torches : public Play, public testing::WithParamInterface<uint32_t> {};

}  // namespace

TEST_P(Torches, LightOnlyTheStoneThatTheirSconcesAreJoinedTo) {
    const uint32_t seed = GetParam();
    Lark::SeedGameRand(seed);
    const auto& field = Enter<QvFakelPuzzle>("TORCHES").GetField();
    // Every sconce holds a torch.
    std::vector<Point> sconces;
    for (const auto& torch : field.GetTorches()) sconces.push_back(torch.point);
    const auto shouldBeLit = [&](size_t stone) {
        int reaching = 0;
        for (const auto& torch : field.GetTorches()) {
            const float rod = RodsOf(field, torch.point)[stone];
            reaching += rod >= 0 && torch.range + 1 >= rod;
        }
        return reaching >= 2;
    };
    // Every torch tried in every sconce.
    for (size_t torch = 0; torch < field.GetTorches().size(); ++torch) {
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
        ASSERT_EQ(rows.size(), 2);
        for (const auto& [y, row] : rows)
            EXPECT_LT(row.first, row.second) << "seed " << seed << ", row " << y;
        EXPECT_LT(2 * field.CountLitStones(), std::ssize(field.GetStones())) << "seed " << seed;

        // Sconces by their longest rod, longest first; the flames, tallest first, go to them in that order.
        std::vector<Point> sconces;
        for (const auto& torch : field.GetTorches()) sconces.push_back(torch.point);
        std::ranges::stable_sort(sconces, std::greater{},
                                 [&](Point sconce) { return std::ranges::max(RodsOf(field, sconce)); });
        std::vector<float> ranges;
        for (const auto& torch : field.GetTorches()) ranges.push_back(torch.range);
        std::ranges::sort(ranges, std::greater{});
        for (size_t place = 0; place < sconces.size(); ++place) {
            const auto standsAt = [&](Point point) {
                return std::ranges::find(field.GetTorches(), point, &TorchField::Torch::point);
            };
            if (standsAt(sconces[place])->range == ranges[place]) continue;
            const auto fitting =
                std::find_if(sconces.begin() + static_cast<long>(place) + 1, sconces.end(),
                             [&](Point other) { return standsAt(other)->range == ranges[place]; });
            ASSERT_NE(fitting, sconces.end());
            driver.Drag(*fitting, sconces[place]);
            driver.FastForward(2000);
        }
        for (size_t place = 0; place < sconces.size(); ++place) {
            EXPECT_EQ(std::ranges::find(field.GetTorches(), sconces[place], &TorchField::Torch::point)->range,
                      ranges[place]);
        }
        driver.FastForward(2500);
        EXPECT_FALSE(field.AreAllStonesLit()) << "seed " << seed;
        EXPECT_FALSE(field.IsSolved()) << "seed " << seed;
        if (seed == kSeeds[0]) Snap("greedy");
    }
}

void Play::WinTorches() {
    auto& board = Current<QvFakelPuzzle>();
    Snap("start");
    TakeHint(*board.progressHint, 1500);
    for (int move = 0; move < 12; ++move) {
        const auto hint = board.GetField().FindHint();
        if (!hint) break;
        driver.Drag(hint->first, hint->second);
        driver.FastForward(2000);
        if (move == 1) Snap("middle");
    }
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

TEST_F(Play, OwlStonesRefuseThePointerWhileTheyGlowByThemselves) {
    auto& board = Enter<QvSwapBoard>("OWL_CARVING");
    for (int move = 0; move < 12 && board.GetStage() == QvSwapBoard::Stage::Swapping; ++move) {
        const auto hint = board.GetBlocks().FindHint();
        if (!hint) break;
        driver.Click(ToPoint(hint->first));
        driver.Click(ToPoint(hint->second));
        driver.FastForward(1200);
    }
    ASSERT_EQ(board.GetStage(), QvSwapBoard::Stage::Assembled) << "the carving is whole and its stones glow";
    const Point stone{150, 200};
    driver.MoveMouse(stone);
    driver.FastForward(50);
    EXPECT_EQ(driver.desktop.cursor, platform::Cursor::Forbidden) << "a press now would not count";
    Snap("glow");
    driver.MoveMouse({512, 60});
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden) << "away from the stones";
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetStage() == QvSwapBoard::Stage::Ordering; }));
    ReadOn();
    driver.MoveMouse(stone);
    driver.FastForward(50);
    EXPECT_NE(driver.desktop.cursor, platform::Cursor::Forbidden)
        << "the stones take presses once they are dark";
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
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetStage() == QvSwapBoard::Stage::Ordering; }));
    driver.FastForward(1000);
    Snap("help");
    ReadOn();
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
    // Eight slides a part: the eyes go back from the first to the last, and on round to Orlo's monocle.
    step({781, 237});
    EXPECT_EQ(parts[1].current, 7) << "the slides wrap round";
    for (int press = 0; press < 4; ++press) step({919, 237});
    EXPECT_EQ(parts[1].current, 3);
    Snap("middle");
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
    // The mirror shows the hat's pin and the bow's stud on the right and the monocle on the left: the slides
    // that copy it so are the first hat, the fourth eyes and the fifth collar after the first.
    press(0, true);
    for (int step = 0; step < 4; ++step) press(1, true);
    press(2, true);
    for (int step = 0; step < 5; ++step) press(3, true);
    driver.FastForward(1000);
    EXPECT_EQ(parts[0].current, 1);
    EXPECT_EQ(parts[1].current, 4);
    EXPECT_EQ(parts[3].current, 5);
    EXPECT_FALSE(board.IsLevelCompleted()) << "the face in the mirror is the wrong way round";
    Snap("as the mirror");
    // Turned round, each of them is Orlo's.
    press(0, true);
    press(1, false);
    for (int step = 0; step < 4; ++step) press(3, true);
    driver.FastForward(1500);
    EXPECT_TRUE(board.IsLevelCompleted());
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

TEST_F(Play, ASolvedCloseUpShowsItsWayOutAndTheSceneShowsTheBoxOpened) {
    auto& board = Enter<QvMiniIspyBoard>("ATTIC_LOCKS");
    const ispy::Flags& flags = board.GetScene().flags;
    driver.Click({505, 565});
    driver.FastForward(2500);
    const auto slide = [this](Point from, Point to) {
        driver.Drag(Point{367, 155} + from * 90, Point{367, 155} + to * 90);
    };
    slide({1, 3}, {3, 3});
    slide({2, 1}, {2, 2});
    slide({1, 0}, {1, 2});
    driver.FastForward(1600);  // The red car has driven out by now.
    Snap("driven out");
    EXPECT_TRUE(flags.HasFlag("[sublocation_cars]")) << "the way out is gone before it can be seen";
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !flags.HasFlag("[sublocation_cars]"); }, 3000));
    driver.FastForward(1500);
    Snap("scene");
    EXPECT_TRUE(flags.HasFlag("car_free"));
    const ispy::Object* box = board.GetScene().FindObject("toy_box");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetCurrentLayer(), nullptr);
    EXPECT_EQ(box->GetCurrentLayer()->GetName(), "toy_box_open");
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
