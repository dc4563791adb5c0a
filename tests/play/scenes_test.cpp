// This game's hidden-object levels, each played to its end with the mouse.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "boards/general_hint.h"
#include "display/graphics.h"
#include "game/level_factory.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/controller/interface_variants.h"
#include "hidden_object_boards/hints.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "ispy/layer.h"
#include "ispy/sublocations/sub_location.h"
#include "play/dial_lock.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/player_profile.h"
#include "support/pictures.h"
#include "ui/fonts/sys_font.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::PointOn;

constexpr Lark::Point kBareWall{520, 30};
using test::ScenePlayer;
constexpr int kFlight = test::ScenePlayer::kFlight;

TEST_F(Play, PlainSceneBoardLoadsItsScene) {
    const std::string list = driver.home.Write(
        "plain.xml", R"(<Level name="PLAIN" type="ISpy_New_Test" xml_cfg_path="scenes/arrival.xml"/>)");
    const auto board = LevelFactory(app, list).CreateBoardByName("PLAIN");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(dynamic_cast<ISpyBaseBoard&>(*board).GetScene().GetObjects().empty());

    board->ResizeTo(app.GetScreenRect());
    app.GetWidgetManager()->AddWidget(board.get());
    driver.Click({500, 300});
    app.GetWidgetManager()->RemoveWidget(board.get());
}

/// The middle of the widest hole that a layer's picture encloses, on the screen, where no layer drawn above
/// the layer's picture covers it: a place where the player sees the wall through the thing.
std::optional<Lark::Point> HoleOf(const ispy::Level& scene, const ispy::Layer& layer) {
    Lark::Image* picture = layer.picture->GetImage();
    const auto solid = [&](int column, int row) {
        return ispy::GetImagePixel(picture, row, column).alpha > 128;
    };
    const auto reach = [&](int column, int row, int stepX, int stepY) {
        for (int steps = 1;; ++steps) {
            column += stepX, row += stepY;
            if (column < 0 || row < 0 || column >= picture->GetWidth() || row >= picture->GetHeight())
                return 0;
            if (solid(column, row)) return steps;
        }
    };
    const auto above =
        std::ranges::find_if(scene.GetLayers(), [&](const auto& each) { return each.get() == &layer; });
    const Lark::Point corner = ToPoint(layer.picture->GetDrawPosition());
    std::optional<Lark::Point> hole;
    int widest = 0;
    for (int row = 0; row < picture->GetHeight(); ++row) {
        for (int column = 0; column < picture->GetWidth(); ++column) {
            if (solid(column, row)) continue;
            const int room = std::min({reach(column, row, 1, 0), reach(column, row, -1, 0),
                                       reach(column, row, 0, 1), reach(column, row, 0, -1)});
            const Lark::Point place = corner + Lark::Point{column, row};
            if (room > widest &&
                std::none_of(std::next(above), scene.GetLayers().end(),
                             [&](const auto& each) { return each->HitTest(place.x, place.y); })) {
                widest = room;
                hole = ToPoint(scene.WorldToScreen(ToPointF(place)));
            }
        }
    }
    return hole;
}

TEST_F(Play, AClickInTheHoleOfAThinFindFindsIt) {
    Open("STUDY");
    driver.FastForward(3000);
    ReadOn(500);
    driver.FastForward(2500);
    ReadOn();
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    ispy::Object& key = player.Named("key");
    const std::optional<Lark::Point> bow = HoleOf(board.GetScene(), *key.GetCurrentLayer());
    ASSERT_TRUE(bow) << "the key's bow shows the rug through it";
    driver.MoveMouse(*bow);
    Snap("in the bow");
    driver.Click(*bow);
    EXPECT_TRUE(key.found);
}

}  // namespace

void Play::WinByTheList() {
    const ScenePlayer player(driver, Current<QvISpyBoard>());
    driver.MoveMouse({480, 300});
    Snap("start");
    player.FindAll([this] { Snap("half way"); });
}

#define PLAY_BY_LIST(type, name)  \
    TEST_F(Play, type) {          \
        Enter<QvISpyBoard>(name); \
        WinByTheList();           \
        LeaveWon();               \
    }

PLAY_BY_LIST(QvISpyContour, "STUDY_SHADOWS")
PLAY_BY_LIST(QvISpySpot, "CELLAR_DARK")
PLAY_BY_LIST(QvISpyMagicGlass, "ATTIC_MIST")

TEST_F(Play, QvISpy) {
    Open("STUDY");
    driver.FastForward(3000);
    Snap("dialog");
    ReadOn(500);
    driver.FastForward(2500);
    Snap("tutorial");
    ReadOn();
    WinStudy();
    LeaveWon();
}

void Play::WinStudy() {
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    Snap("start");

    player.ClickOn(player.Named("key"));
    driver.FastForward(1300);
    Snap("flight");
    ReadOn();
    player.FindAll([this] { Snap("half way"); });
    EXPECT_EQ(board.taskPanel->CountRemaining(), 2);

    Click(*board.inventory->GetTab());
    driver.Click({300, 714});
    ASSERT_EQ(board.inventory->GetHeldItem(), &player.Named("key"));
    driver.MoveMouse({200, 560});
    Snap("item");
    // The share of the shut padlock's pixels that the screen shows as they are in its picture, drawn where it
    // hangs or a little beside, wherever the most of them match.
    const auto shutPadlockShown = [&] {
        const ispy::Layer& shut = *board.GetScene().FindLayer("lock");
        Lark::Image* picture = shut.GetImage().get();
        const Lark::Rect at = shut.GetBounds();
        const ImageLib::Image frame = driver.Frame();
        double most = 0;
        for (int dy = -10; dy <= 10; ++dy) {
            for (int dx = -10; dx <= 10; ++dx) {
                int solid = 0;
                int shown = 0;
                for (int y = 0; y < at.height; ++y) {
                    for (int x = 0; x < at.width; ++x) {
                        const Lark::Color own = ispy::GetImagePixel(picture, y, x);
                        if (own.alpha != 0xFF) continue;
                        ++solid;
                        const Lark::Color there{
                            frame.pixels[static_cast<size_t>(at.y + dy + y) * frame.width + at.x + dx + x]};
                        shown += std::abs(own.red - there.red) < 24 &&
                                         std::abs(own.green - there.green) < 24 &&
                                         std::abs(own.blue - there.blue) < 24
                                     ? 1
                                     : 0;
                    }
                }
                if (solid > 0) most = std::max(most, static_cast<double>(shown) / solid);
            }
        }
        return most;
    };
    EXPECT_GT(shutPadlockShown(), 0.8) << "the padlock is not seen shut on the trunk";
    player.ClickOn(player.Named("lock"));
    driver.FastForward(2000);
    EXPECT_EQ(board.inventory->GetCellCount(), 0);
    Snap("trunk");
    auto& trunk = dynamic_cast<ispy::Level&>(*board.GetController().TopSubLocation());
    constexpr Lark::Point kUnderScarf{470, 380};
    ASSERT_EQ(trunk.ObjectAt(kUnderScarf.x, kUnderScarf.y), &player.Named("scarf"));
    player.ClickOn(player.Named("scarf"));
    driver.FastForward(700);
    EXPECT_EQ(trunk.ObjectAt(kUnderScarf.x, kUnderScarf.y), &player.Named("shard"))
        << "the scarf is pushed aside";

    Click(*board.FindPanelButton(kCloseId));
    driver.FastForward(2000);
    EXPECT_EQ(board.GetController().TopSubLocation(), nullptr);
    Snap("unlocked");
    // Once open, the padlock is off its hasp: where it hung shut, the trunk shows.
    EXPECT_LT(shutPadlockShown(), 0.3) << "the padlock still hangs where it hung shut";
    player.ClickOn(player.Named("lock"));
    driver.FastForward(2000);
    player.FindAll();
    Snap("won");
}

namespace {

/// How many pixels of the dial plate, away from its dials, differ plainly between two frames.
int ChangedBesideTheDials(ispy::Level& scene, const ImageLib::Image& before, const ImageLib::Image& after) {
    const Lark::Rect plate = ispy::GetScreenBounds(*scene.FindObject("dial_plate"));
    std::vector<Lark::Rect> dials;
    dials.reserve(8);
    for (int dial = 0; dial < 8; ++dial)
        dials.push_back(ispy::GetScreenBounds(*scene.FindObject(("dial" + std::to_string(dial)).c_str())));
    int changed = 0;
    for (int y = std::max(plate.y, 0); y < std::min(plate.Bottom(), after.height); ++y) {
        for (int x = std::max(plate.x, 0); x < std::min(plate.Right(), after.width); ++x) {
            if (std::ranges::any_of(dials, [&](const Lark::Rect& dial) { return dial.Contains(x, y); }))
                continue;
            const auto at = static_cast<size_t>(y) * after.width + x;
            changed += test::DiffersBy(before.pixels[at], after.pixels[at], 49) ? 1 : 0;
        }
    }
    return changed;
}

}  // namespace

TEST_F(Play, QvISpyNames2) {
    Enter<QvISpyBoard>("CELLAR_RIDDLES");
    WinCellarRiddles();
    LeaveWon();
}

void Play::WinCellarRiddles() {
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    Snap("start");
    player.ClickOn(player.Named("web"));
    driver.FastForward(100);
    EXPECT_EQ(board.GetScene().FindLayer("web"), nullptr) << "the cobweb is torn away";
    player.FindAll([this] { Snap("half way"); }, board.taskPanel->CountRemaining() - 1);
    ASSERT_EQ(board.taskPanel->CountRemaining(), 1) << "the door is left";

    player.ClickOn(player.Named("dial_lock"));
    driver.FastForward(1500);
    ASSERT_NE(board.GetController().TopSubLocation(), nullptr);
    const auto turnDial = [&](size_t dial) {
        player.ClickOn(player.Named(("dial" + std::to_string(dial)).c_str()));
        driver.FastForward(150);
    };
    const std::array<int, 8> start = DialLock::Read(board.GetScene());
    EXPECT_FALSE(DialLock::Agrees(start)) << "the dials start in disorder";
    Snap("dials");
    turnDial(3);
    EXPECT_EQ(DialLock::Read(board.GetScene())[3], start[3] % DialLock::kCounts[3] + 1)
        << "a turn shows the next";

    const std::array<int, 8> goal = DialLock::Solve();
    const auto shown = [&] { return DialLock::Read(board.GetScene()); };
    ImageLib::Image beforeLastTurn;
    for (size_t dial = 0; dial < goal.size() && !DialLock::Agrees(shown()); ++dial) {
        while (shown()[dial] != goal[dial] && !DialLock::Agrees(shown())) {
            beforeLastTurn = driver.Frame();
            turnDial(dial);
        }
    }
    ASSERT_NE(board.GetController().TopSubLocation(), nullptr) << "the last turn shows before the door opens";
    // The plate shows that it agrees, beyond the dial just turned, and stays in sight a while before it
    // closes.
    driver.FastForward(500);
    Snap("agreed");
    EXPECT_GT(ChangedBesideTheDials(board.GetScene(), beforeLastTurn, driver.Frame()), 2000)
        << "the agreeing plate looks as it did before";
    driver.FastForward(1000);
    EXPECT_NE(board.GetController().TopSubLocation(), nullptr)
        << "the agreeing plate is gone before it is seen";
    driver.FastForward(2500);
    EXPECT_EQ(board.GetController().TopSubLocation(), nullptr) << "the agreeing dials open the door";
}

namespace {

/// The cellar door's close-up as its player reads it: where each knob's arrow points, and the engraved number
/// there, told apart by the shapes of the typeface's own digits.
class DialReader {
public:
    /// Digits of the game's own bold figures, all of one height as the dials' are.
    explicit DialReader(Lark::Font& font) {
        for (int number = 1; number <= 6; ++number) {
            const auto image = test::SolidImage(40, 40, 0xFF000000);
            Lark::Graphics g(image.get());
            const std::u16string text(1, static_cast<char16_t>(u'0' + number));
            font.DrawString(&g, 10, 30, text, Lark::Color(255, 255, 255), {0, 0, 40, 40});
            const std::vector<uint32_t> pixels = test::PixelsOf(*image);
            digits.push_back(
                Cropped(40, 40, [&](int x, int y) { return (pixels[y * 40 + x] >> 16 & 0xFF) > 128; }));
        }
    }

    /// Clockwise from straight up, in degrees; none when no arrow shows on the knob.
    static std::optional<double> ArrowAt(const ImageLib::Image& frame, Lark::Point centre) {
        constexpr int kKnob = 23;
        std::optional<Lark::Point> tip;
        double farthest = 0;
        for (int y = -kKnob; y <= kKnob; ++y) {
            for (int x = -kKnob; x <= kKnob; ++x) {
                const uint32_t pixel = frame.pixels[(centre.y + y) * frame.width + centre.x + x];
                const bool cream =
                    (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 190 && (pixel & 0xFF) > 160;
                const double reach = std::hypot(x, y);
                if (cream && reach <= kKnob && reach > farthest) {
                    farthest = reach;
                    tip = Lark::Point{x, y};
                }
            }
        }
        if (!tip || farthest < kKnob / 2.0) return std::nullopt;
        const double degrees = std::atan2(tip->x, -tip->y) * 180 / std::numbers::pi;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    /// The engraved number that lies that way from the knob; 0 when none is made out.
    int NumberAt(const ImageLib::Image& frame, Lark::Point centre, double degrees) const {
        constexpr double kRadius = 36;
        const double turn = degrees * std::numbers::pi / 180;
        const int middleX = centre.x + static_cast<int>(std::lround(kRadius * std::sin(turn)));
        const int middleY = centre.y - static_cast<int>(std::lround(kRadius * std::cos(turn)));
        constexpr int kHalf = 8;
        // Only the ring of numbers counts: inside it is the knob's dark well, outside it the plate.
        const Mask seen = Cropped(2 * kHalf, 2 * kHalf, [&](int x, int y) {
            const Lark::Point at{middleX - kHalf + x, middleY - kHalf + y};
            const double reach = std::hypot(at.x - centre.x, at.y - centre.y);
            const uint32_t pixel = frame.pixels[at.y * frame.width + at.x];
            return reach > 28 && reach < 44 &&
                   (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 300;
        });
        int best = 0;
        double bestLikeness = 0.6;
        for (size_t digit = 0; digit < digits.size(); ++digit) {
            const double likeness = Likeness(seen, digits[digit]);
            if (likeness > bestLikeness) {
                bestLikeness = likeness;
                best = static_cast<int>(digit) + 1;
            }
        }
        return best;
    }

private:
    /// The inked pixels inside their own bounds.
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<bool> inked;
    };

    /// The largest patch of inked pixels, inside its own bounds: specks and the edges of the window fall
    /// away.
    static Mask Cropped(int width, int height, const std::function<bool(int, int)>& inked) {
        std::vector<int> patch(static_cast<size_t>(width * height), -1);
        std::vector<int> sizes;
        for (int start = 0; start < width * height; ++start) {
            if (patch[start] >= 0 || !inked(start % width, start / width)) continue;
            const int label = static_cast<int>(sizes.size());
            sizes.push_back(0);
            std::vector<int> open{start};
            patch[start] = label;
            while (!open.empty()) {
                const int at = open.back();
                open.pop_back();
                ++sizes[label];
                const int x = at % width, y = at / width;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const int next = ny * width + nx;
                    if (patch[next] < 0 && inked(nx, ny)) {
                        patch[next] = label;
                        open.push_back(next);
                    }
                }
            }
        }
        const int largest = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
        int left = width, right = -1, top = height, bottom = -1;
        for (int at = 0; at < width * height; ++at) {
            if (sizes.empty() || patch[at] != largest) continue;
            left = std::min(left, at % width), right = std::max(right, at % width);
            top = std::min(top, at / width), bottom = std::max(bottom, at / width);
        }
        Mask mask{std::max(0, right - left + 1), std::max(0, bottom - top + 1), {}};
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) mask.inked.push_back(patch[y * width + x] == largest);
        }
        return mask;
    }

    /// How much of each part of a grid laid over the mask is inked.
    static std::vector<double> Coverage(const Mask& mask) {
        constexpr int kColumns = 8, kRows = 12, kSamples = 4;
        std::vector<double> cells;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                int inked = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const int x = (column * kSamples + sx) * mask.width / (kColumns * kSamples);
                        const int y = (row * kSamples + sy) * mask.height / (kRows * kSamples);
                        inked += mask.inked[y * mask.width + x];
                    }
                }
                cells.push_back(static_cast<double>(inked) / (kSamples * kSamples));
            }
        }
        return cells;
    }

    /// 1 for the same shape and proportions, less the more they differ.
    static double Likeness(const Mask& seen, const Mask& digit) {
        if (seen.width == 0 || digit.width == 0) return 0;
        const std::vector<double> a = Coverage(seen), b = Coverage(digit);
        double apart = 0;
        for (size_t cell = 0; cell < a.size(); ++cell) apart += std::abs(a[cell] - b[cell]);
        const double proportions = std::abs(static_cast<double>(seen.width) / seen.height -
                                            static_cast<double>(digit.width) / digit.height);
        return 1 - apart / static_cast<double>(a.size()) - proportions;
    }

    std::vector<Mask> digits;
};

void OpenDialLock(test::AppDriver& driver, const ScenePlayer& player) {
    player.ClickOn(player.Named("web"));
    player.FindAll();
    player.ClickOn(player.Named("dial_lock"));
    driver.FastForward(1500);
}

Lark::Point MiddleOfLayer(const ispy::Level& scene, const std::string& layer) {
    return ToPoint(scene.WorldToScreen(scene.FindObject(layer)->GetCurrentLayer()->GetPosition()));
}

}  // namespace

TEST_F(Play, CellarDialsPointAtTheNumbersThatTheLockCounts) {
    auto& board = Enter<QvISpyBoard>("CELLAR_RIDDLES");
    const ScenePlayer player(driver, board);
    OpenDialLock(driver, player);
    ASSERT_NE(board.GetController().TopSubLocation(), nullptr);
    const ispy::Level& scene = board.GetScene();
    const DialReader reader(*app.GetFont("fonts/timerFont.txt"));
    for (size_t dial = 0; dial < DialLock::kCounts.size(); ++dial) {
        const Lark::Point centre = MiddleOfLayer(scene, "dial" + std::to_string(dial));
        // Round every number, so that each arrow is seen at each of its turns.
        for (int turn = 0; turn < DialLock::kCounts[dial]; ++turn) {
            const ImageLib::Image frame = driver.Frame();
            const std::optional<double> arrow = DialReader::ArrowAt(frame, centre);
            ASSERT_TRUE(arrow) << "dial " << dial << " shows no arrow";
            EXPECT_EQ(reader.NumberAt(frame, centre, *arrow), DialLock::Read(scene)[dial])
                << "dial " << dial << ", turn " << turn << ", its arrow at " << *arrow << " degrees";
            player.ClickOn(player.Named(("dial" + std::to_string(dial)).c_str()));
            driver.FastForward(150);
        }
    }
    Snap("dials");
}

TEST_F(Play, CellarDialsCloseBeforeTheDoorOpens) {
    // The close-up of the agreeing dials has closed by the time that the win, or the closing words, show.
    auto& board = Enter<QvISpyBoard>("CELLAR_RIDDLES");
    const ScenePlayer player(driver, board);
    OpenDialLock(driver, player);
    DialLock::TurnUntilTheyAgree(board.GetScene(), [&](const std::string& dial) {
        player.ClickOn(player.Named(dial.c_str()));
        driver.FastForward(150);
    });
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return board.IsLevelCompleted() || board.IsStoryDialogRunning(); }, 10000));
    Snap("won");
    EXPECT_EQ(board.GetController().level, &board.GetScene()) << "the dials are still open";
    EXPECT_EQ(board.GetController().TopSubLocation(), nullptr);
}

TEST_F(Play, CellarDialLinesEachHaveAColourOfTheirOwn) {
    auto& board = Enter<QvISpyBoard>("CELLAR_RIDDLES");
    const ScenePlayer player(driver, board);
    OpenDialLock(driver, player);
    ASSERT_NE(board.GetController().TopSubLocation(), nullptr);
    const ImageLib::Image frame = driver.Frame();
    const ispy::Level& scene = board.GetScene();
    // The colour halfway between each two neighbours of a line.
    std::vector<std::vector<uint32_t>> colours;
    for (const auto& line : DialLock::kLines) {
        std::vector<uint32_t>& seen = colours.emplace_back();
        for (size_t place = 1; place < line.size() && line[place] >= 0; ++place) {
            const Lark::Point from = MiddleOfLayer(scene, "dial" + std::to_string(line[place - 1]));
            const Lark::Point to = MiddleOfLayer(scene, "dial" + std::to_string(line[place]));
            seen.push_back(frame.pixels[(from.y + to.y) / 2 * frame.width + (from.x + to.x) / 2]);
        }
    }
    const auto apart = [](uint32_t a, uint32_t b) {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
        return most;
    };
    for (size_t line = 0; line < colours.size(); ++line) {
        for (const uint32_t colour : colours[line])
            EXPECT_LT(apart(colour, colours[line][0]), 24) << "line " << line << " keeps its colour";
        for (size_t other = 0; other < line; ++other)
            EXPECT_GT(apart(colours[line][0], colours[other][0]), 60) << "lines " << other << " and " << line;
    }
}

TEST_F(Play, QvISpyNames4) {
    app.GetProfile().disableTips = true;
    auto& board = Enter<QvISpyBoard>("ATTIC");
    const ScenePlayer player(driver, board);
    Snap("start");
    const auto& globe =
        dynamic_cast<const graphic::AnimatedImageGraphic&>(*player.Named("globe").GetCurrentLayer()->picture);
    for (int spin = 0; spin < 2; ++spin) {
        player.ClickOn(player.Named("globe"));
        driver.FastForward(400);
        EXPECT_EQ(globe.GetCurrentFrameIndex(), 1) << "each click spins it once round";
        driver.FastForward(1000);
        EXPECT_TRUE(globe.stopped);
    }
    app.mana = {};
    app.mana.maximum = 100;
    app.mana.bonus = 2.7f;
    WinByTheList();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.mana.current >= 16; }, 2000));
    EXPECT_EQ(app.mana.current, 16) << "two for each of eight tasks, though the toys are six things";
    LeaveWon();
}

TEST_F(Play, QvISpyPairs) {
    Enter<QvISpyBoard>("ATTIC_PAIRS");
    WinAtticPairs();
    LeaveWon();
}

void Play::WinAtticPairs() {
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    const auto clickBoth = [&](const char* first, const char* second) {
        player.ClickOn(player.Named(first));
        player.ClickOn(player.Named(second));
        return player.Named(first).found && player.Named(second).found;
    };
    Snap("tutorial");
    EXPECT_FALSE(clickBoth("drum", "trumpet")) << "the tutorial insists on its pair";
    EXPECT_TRUE(clickBoth("dove", "bat"));
    driver.FastForward(kFlight);
    EXPECT_FALSE(clickBoth("drum", "crown"));
    driver.FastForward(500);
    Snap("picked");
    player.ClickOn(player.Named("crown"));
    player.FindAll([this] { Snap("half way"); });
}

// A miss and a click that the pairs' tutorial refuses each flare where they land, as a miss does in every
// search; picking a thing of another pair is no miss.
TEST_F(Play, APairsMissFlaresAsInEverySearch) {
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    const ScenePlayer player(driver, board);
    const auto flares = [&](Lark::Point at) {
        driver.FastForward(2500);
        const ImageLib::Image before = driver.Frame();
        driver.Click(at);
        driver.Advance(30);
        const ImageLib::Image after = driver.Frame();
        constexpr int kAround = 12;
        int brighter = 0;
        for (int y = at.y - kAround; y <= at.y + kAround; ++y) {
            for (int x = at.x - kAround; x <= at.x + kAround; ++x) {
                const auto light = [&](const ImageLib::Image& frame) {
                    const uint32_t pixel = frame.pixels[static_cast<size_t>(y) * frame.width + x];
                    return static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF));
                };
                brighter += light(after) > light(before) + 90;
            }
        }
        return brighter > 40;
    };
    // The first thing of each pair that the list asks for, but the tutorial's pair.
    std::vector<ispy::Object*> listed;
    for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
        const auto* task = board.taskPanel->GetCellTask(cell);
        if (task && task->name != "pair_wings") listed.push_back(task->objects.front());
    }
    ASSERT_GE(listed.size(), 2u);
    const auto pointOn = [&](const ispy::Object* object) { return PointOn(board.GetController(), *object); };

    EXPECT_TRUE(flares(kBareWall)) << "a miss on the bare wall";
    EXPECT_TRUE(flares(pointOn(listed[0]))) << "a thing that the tutorial refuses";
    player.ClickOn(player.Named("dove"));
    player.ClickOn(player.Named("bat"));
    driver.FastForward(ScenePlayer::kFlight);
    EXPECT_TRUE(flares(kBareWall)) << "a miss after the tutorial";
    // A pick, also of a thing of another pair than the one picked, lights its thing and is no miss.
    for (const ispy::Object* pick : {listed[0], listed[1]}) {
        driver.Click(pointOn(pick));
        EXPECT_EQ(board.GetController().wrongClickCount, 0) << pick->name;
    }
}

/// Where the head of the eye's spark is when it stops flying, once the hint is over.
Lark::PointF WhereTheSparkEnds(test::AppDriver& driver, const ispy::Interface& controller) {
    Lark::PointF spark{};
    while (const auto* hint = dynamic_cast<const QvShowObjectHint*>(controller.GetActiveHint())) {
        const ParticleFlight::Trail& head = hint->GetTrail().trails[0];
        if (head.state == ParticleFlight::State::Flying) spark = head.graphic->wrapper->system.position;
        driver.FastForward(50);
    }
    return spark;
}

TEST_F(Play, TheEyesSparkCirclesAThingOfTheChosenPair) {
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    const ScenePlayer player(driver, board);
    player.ClickOn(player.Named("dove"));
    player.ClickOn(player.Named("bat"));
    driver.FastForward(ScenePlayer::kFlight);
    app.mana.growth = 0;
    const ispy::Interface& controller = board.GetController();
    // The hint picks either thing of the pair: each pair is asked a few times.
    for (int ask = 0; ask < 4 * board.taskPanel->GetCellCount(); ++ask) {
        const int cell = ask % board.taskPanel->GetCellCount();
        const auto* task = board.taskPanel->GetCellTask(cell);
        if (!task) continue;
        SCOPED_TRACE(task->name);
        app.mana.current = 100;
        driver.Click(CenterOf(board.FindHintButton("ShowObject")->GetRect()));
        driver.Click(CenterOf(board.taskPanel->GetCellRect(cell)));
        ASSERT_NE(controller.GetActiveHint(), nullptr);
        const Lark::PointF spark = WhereTheSparkEnds(driver, controller);
        EXPECT_TRUE(std::ranges::any_of(task->objects,
                                        [&](const ispy::Object* object) {
                                            Lark::Rect around = ispy::GetScreenBounds(*object);
                                            around = {around.x - around.width, around.y - around.height,
                                                      3 * around.width, 3 * around.height};
                                            return around.Contains(Lark::Trunc(spark.x),
                                                                   Lark::Trunc(spark.y));
                                        }))
            << "the spark ends at " << spark.x << "," << spark.y;
    }
}

// With one half of a pair picked, a hint asked of that pair shows the other half, whichever kind it is; asked
// of another pair, it shows a thing of that pair.
TEST_F(Play, AHintOnAPickedHalfsPairShowsItsPartner) {
    auto& board = Enter<QvISpyBoard>("ATTIC_PAIRS");
    const ScenePlayer player(driver, board);
    const auto& controller = dynamic_cast<const QvPairsInterface&>(board.GetController());
    const auto cellOf = [&](const std::string& name) {
        for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
            if (const auto* task = board.taskPanel->GetCellTask(cell); task && task->name == name)
                return cell;
        }
        return -1;
    };
    const auto pairUp = [&](const std::vector<std::string>& leaving) {
        for (int round = 0; round < 10; ++round) {
            bool clicked = false;
            for (int cell = 0; cell < board.taskPanel->GetCellCount(); ++cell) {
                const auto* task = board.taskPanel->GetCellTask(cell);
                if (!task || std::ranges::find(leaving, task->name) != leaving.end()) continue;
                for (const ispy::Object* object : task->objects) player.ClickOn(*object);
                clicked = true;
            }
            if (!clicked) return;
            driver.FastForward(kFlight);
        }
    };
    const auto target = [&] {
        const auto* hint = controller.GetActiveHint();
        return hint ? hint->GetTarget() : nullptr;
    };
    const auto ask = [&](const std::string& kind, int cell) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.FindHintButton(kind)->disabled; }, 60'000))
            << kind;
        app.mana.current = 100;
        driver.Click(CenterOf(board.FindHintButton(kind)->GetRect()));
        if (cell >= 0) driver.Click(CenterOf(board.taskPanel->GetCellRect(cell)));
        driver.Advance(20);
    };
    app.mana.growth = 0;
    pairUp({"pair_mice", "pair_cards"});
    ASSERT_GE(cellOf("pair_mice"), 0);
    ASSERT_GE(cellOf("pair_cards"), 0);
    const ispy::Object& cat = player.Named("cat");
    const ispy::Object& trap = player.Named("trap");
    player.ClickOn(cat);
    ASSERT_EQ(controller.GetPendingObject(), &cat);

    // Two lines left: the hint waits for one of them to be chosen.
    ask("MagicWand", cellOf("pair_mice"));
    EXPECT_EQ(target(), &trap);
    ask("ShowObject", cellOf("pair_cards"));
    const auto& cards = board.taskPanel->GetCellTask(cellOf("pair_cards"))->objects;
    EXPECT_NE(std::ranges::find(cards, target()), cards.end())
        << "another pair's line shows a thing of its own";
    EXPECT_EQ(controller.GetPendingObject(), &cat) << "a hint leaves the picked half picked";

    // The last pair: every hint goes to its line at once.
    pairUp({"pair_mice"});
    player.ClickOn(cat);
    ASSERT_EQ(controller.GetPendingObject(), &cat);
    const auto middleOf = [](const ispy::Object& object) {
        const Lark::Rect around = ispy::GetScreenBounds(object);
        return Lark::Point{around.x + around.width / 2, around.y + around.height / 2};
    };
    ask("ShowArea", -1);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.GetGeneralHint().rectangles.empty(); }));
    const Lark::Rect area = board.GetGeneralHint().rectangles.front();
    EXPECT_TRUE(area.Contains(middleOf(trap).x, middleOf(trap).y));
    EXPECT_FALSE(area.Contains(middleOf(cat).x, middleOf(cat).y));
    for (const char* kind : {"MagicWand", "ShowObject"}) {
        SCOPED_TRACE(kind);
        ask(kind, -1);
        EXPECT_EQ(target(), &trap);
    }
    // The spark circles the trap, not the cat.
    const Lark::PointF spark = WhereTheSparkEnds(driver, controller);
    const auto near = [&](const ispy::Object& object) {
        return std::hypot(spark.x - static_cast<float>(middleOf(object).x),
                          spark.y - static_cast<float>(middleOf(object).y));
    };
    EXPECT_LT(near(trap), near(cat)) << "the spark ends at " << spark.x << "," << spark.y;
    for (const char* kind : {"SphereObject", "SphereContours"}) {
        ask(kind, -1);
        driver.FastForward(2500);
        Snap(kind);
        EXPECT_TRUE(board.sphere.busy) << kind;
    }
    EXPECT_EQ(controller.GetPendingObject(), &cat);
    player.ClickOn(trap);
    EXPECT_TRUE(cat.found && trap.found);
}

TEST_F(Play, QvISpyMultiScreen) {
    Enter<QvISpyBoard>("DOWNSTAIRS");
    WinDownstairs();
    LeaveWon();
}

void Play::WinDownstairs() {
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    Snap("first");
    player.FindAll([this] { Snap("first half way"); }, 12);
    EXPECT_EQ(board.taskPanel->CountRemaining(), 12);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    ReadOn();
    EXPECT_EQ(board.GetScene().GetViewOrigin().x, 1024);
    Snap("second");
    player.FindAll([this] { Snap("second half way"); }, 12);
}

TEST_F(Play, QvISpyMini) {
    Enter<QvMiniIspyBoard>("STAGE_PROPS");
    WinStageProps();
    LeaveWon();
}

void Play::WinStageProps() {
    auto& board = Current<QvMiniIspyBoard>();
    const ScenePlayer player(driver, board);
    const auto drag = [&](const char* name, Lark::Point to) {
        driver.Drag(PointOn(board.GetController(), player.Named(name)), to);
        driver.FastForward(100);
    };
    const Lark::PointF start = player.Named("rabbit").GetCurrentLayer()->position;
    drag("rabbit", {360, 390});
    EXPECT_EQ(player.Named("rabbit").GetCurrentLayer()->position, start) << "that is the hat's place";
    drag("rabbit", {505, 395});
    Snap("one");
    driver.FastForward(3000);
    player.ClickOn(player.Named("rabbit"));
    EXPECT_EQ(board.GetController().CountFoundEffects(), 0) << "it counts only once";
    drag("top_hat", {360, 390});
    drag("magic_wand", {655, 395});
    driver.FastForward(6000);
    EXPECT_FALSE(board.IsLevelCompleted()) << "it waits for the continue button";
}

TEST_F(Play, TheFinaleFreesOrloAndLeadsToTheMap) {
    Enter<QvMiniIspyBoard>("FINALE");
    WinFinale();
    LeaveWon();
    EXPECT_EQ(app.GetCurrentBoard(), nullptr);
}

void Play::WinFinale() {
    auto& board = Current<QvMiniIspyBoard>();
    const ScenePlayer player(driver, board);
    for (const char* name : {"pane0", "pane1", "pane2", "pane3"}) {
        Snap(name);
        const ispy::Object& pane = player.Named(name);
        driver.Drag(PointOn(board.GetController(), pane), CenterOf(pane.drag->dropArea));
        driver.FastForward(100);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    driver.FastForward(5000);
    driver.Click(kCorner);
    driver.FastForward(5000);
    Snap("freed");
}

TEST_F(Play, TheSphereNeverCountsFewerPanesThanAreInTheFrame) {
    auto& board = Enter<QvMiniIspyBoard>("FINALE");
    const ScenePlayer player(driver, board);
    std::string lowest;
    for (int placed = 0; placed < 4; ++placed) {
        const ispy::Object& pane = player.Named(("pane" + std::to_string(placed)).c_str());
        driver.Drag(PointOn(board.GetController(), pane), CenterOf(pane.drag->dropArea));
        for (int step = 0; step < 60 && !board.IsStoryDialogRunning(); ++step) {
            const std::string shown = board.sphere.counter.GetShownCount();
            if (!shown.empty()) {
                EXPECT_GE(std::stoi(shown), placed + 1) << "with " << placed + 1 << " in place";
            }
            driver.Advance(50);
        }
    }
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
}

// A board whose goal is reached leaves its free hint dark: there is nothing left to hint at.
TEST_F(Play, AReachedGoalPutsOutTheFreeHint) {
    const auto brightness = [&](const Lark::Rect& rect) {
        const ImageLib::Image frame = driver.Frame();
        double sum = 0;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) {
                const uint32_t pixel = frame.pixels[y * frame.width + x];
                sum += std::max({pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF});
            }
        }
        return sum / (rect.width * rect.height);
    };
    for (const char* name : {"STAGE_PROPS", "GALLERY_PAINTINGS"}) {
        SCOPED_TRACE(name);
        Enter<BaseBoard>(name);
        const auto hints = test::Shown<QvProgressHintButton>(*app.GetWidgetManager());
        ASSERT_EQ(hints.size(), 1u);
        const QvProgressHintButton& hint = *hints.front();
        AwaitHint(hint);
        const double lit = brightness(test::OnScreen(hint));
        (this->*Solutions().at(name))();
        driver.FastForward(1500);
        Snap(std::string(name) + " done");
        EXPECT_TRUE(hint.disabled);
        EXPECT_LT(brightness(test::OnScreen(hint)), 0.85 * lit);
        LeaveWon();
    }
}

TEST_F(Play, MiniSceneCanBeSkipped) {
    auto& board = Enter<QvMiniIspyBoard>("STAGE_PROPS");
    Click(*board.skipButton);
    driver.FastForward(55'000);
    EXPECT_FALSE(board.IsLevelCompleted());
    driver.FastForward(5000);
    Click(*board.skipButton);
    LeaveWon();
}

TEST_F(Play, HintsCostManaShowAndEnd) {
    auto& board = Enter<QvISpyBoard>("STUDY_SHADOWS");
    const ScenePlayer player(driver, board);
    const ispy::Interface& controller = board.GetController();
    app.mana.growth = 0;
    const std::pair<std::string, float> costs[] = {{"ShowObject", 40},
                                                   {"ShowArea", 25},
                                                   {"SphereObject", 15},
                                                   {"SphereContours", 20},
                                                   {"MagicWand", 30}};
    for (const auto& [kind, cost] : costs) {
        SCOPED_TRACE(kind);
        app.mana.current = 2 * cost;
        driver.Advance(20);
        player.Cast(kind);
        driver.FastForward(2500);
        Snap(kind);
        player.Cast(kind);
        EXPECT_EQ(app.mana.current, 0);
        driver.FastForward(1500);
        EXPECT_NE(controller.GetActiveHint(), nullptr) << "the old hint must not end the new one";
        EXPECT_TRUE(board.FindHintButton(kind)->disabled);
        if (kind == "MagicWand") player.ClickOn(*board.taskPanel->GetCellTask(0)->objects.front());
        EXPECT_TRUE(driver.AdvanceUntil([&] { return !controller.GetActiveHint(); }));
        EXPECT_FALSE(board.sphere.busy);
    }
    for (const auto& [kind, cost] : costs) {
        app.mana.current = 100;
        const ScenePlayer again(driver, Enter<QvISpyBoard>("STUDY_SHADOWS"));
        again.Cast(kind);
    }
    app.GotoLevelMap();
    driver.Advance(50);
    EXPECT_NE(app.GetCursorKind(), kWandCursor);
}

TEST_F(Play, WildClicksCostManaAndThePointer) {
    app.GetProfile().disableTips = true;
    for (const bool relaxed : {true, false}) {
        app.GetProfile().relaxed = relaxed;
        Enter<QvISpyBoard>("ATTIC");
        app.mana.current = 50;
        app.mana.growth = 0;
        std::vector<float> mana;
        for (int miss = 0; miss < 6; ++miss) {
            EXPECT_FALSE(app.IsInputLocked());
            driver.Click(kBareWall);
            mana.push_back(app.mana.current);
        }
        const float after = relaxed ? 50 : 40;
        EXPECT_THAT(mana, testing::ElementsAre(50, 50, 50, after, after, after));
        EXPECT_EQ(app.IsInputLocked(), !relaxed);
    }
}
