// The searches that are staged on a scene, and the auction.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <span>

#include "base/diag/warning.h"
#include "boards/general_hint.h"
#include "display/imagelib/image_lib.h"
#include "graphic/geometry_helpers.h"
#include "graphic/particles/particle_flight.h"
#include "minigames/tricks_search/auction/qv_auction.h"
#include "minigames/tricks_search/scene_differences/qv_fd_board.h"
#include "minigames/tricks_search/scrolling_map/qv_map28_board.h"
#include "minigames/tricks_search/seek/qv_seek.h"
#include "minigames/tricks_search/seek/qv_seek_images.h"
#include "minigames/tricks_search/seek_texts/qv_seek_texts.h"
#include "platform/clock.h"
#include "play/on_screen.h"
#include "play/scene_play.h"
#include "services/player_profile.h"
#include "support/level_start.h"
#include "support/project_paths.h"

namespace {

void ClickLayers(test::AppDriver& driver, const QvPanelBoard& board, const std::vector<std::string>& layers) {
    for (const std::string& layer : layers) {
        driver.Click(PlaceOf(board, layer));
        driver.FastForward(300);
    }
}

/// Whether a pixel of the frame differs plainly from the same pixel before.
bool Differs(uint32_t before, uint32_t after) {
    int difference = 0;
    for (const int shift : {0, 8, 16}) {
        difference +=
            std::abs(static_cast<int>((before >> shift) & 0xFF) - static_cast<int>((after >> shift) & 0xFF));
    }
    return difference > 90;
}

/// How many pixels in the box differ plainly between the two frames.
int CountChanged(const ImageLib::Image& before, const ImageLib::Image& after, const Lark::Rect& box) {
    int changed = 0;
    for (int y = std::max(box.y, 0); y < std::min(box.Bottom(), after.height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.Right(), after.width); ++x) {
            const size_t at = static_cast<size_t>(y) * after.width + x;
            changed += Differs(before.pixels[at], after.pixels[at]) ? 1 : 0;
        }
    }
    return changed;
}

/// Whether the frame shows the hint's light on `lit`: a share of the place lit up, or ringed by its sparks.
bool ShowsSpotlight(const ImageLib::Image& bare, const ImageLib::Image& frame, const Lark::Rect& lit) {
    int points = 0, changed = 0;
    for (int y = std::max(lit.y, 0); y < std::min(lit.Bottom(), 640); y += 4) {
        for (int x = std::max(lit.x, 0); x < std::min(lit.Right(), frame.width); x += 4) {
            const size_t at = static_cast<size_t>(y) * frame.width + x;
            ++points;
            changed += Differs(bare.pixels[at], frame.pixels[at]) ? 1 : 0;
        }
    }
    return points > 0 && changed * 100 >= points * 3;
}

/// The hint may light any one of `layers`: a difference has a layer in each copy, and the hint picks one at
/// random. The frames show the spotlight there long enough to look and find the place.
void ExpectHintToLight(test::AppDriver& driver, const QvMinigameBoard& board,
                       const std::vector<std::string>& layers) {
    constexpr uint32_t kLongEnoughToSee = 3000;
    const GeneralHint& spotlight = board.GetGeneralHint();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.progressHint->disabled; }));
    driver.FastForward(100);
    const ImageLib::Image bare = driver.Frame();
    driver.Click(CenterOf(board.progressHint->GetRect()));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return spotlight.IsShown(); }));
    const Lark::Rect lit = spotlight.rectangles.at(0);
    EXPECT_TRUE(std::ranges::any_of(layers, [&](const std::string& layer) {
        const Lark::Point place = PlaceOf(board, layer);
        return lit.Contains(place.x, place.y);
    }));
    uint32_t since = 0, longest = 0;
    const uint32_t start = platform::Ticks();
    while (spotlight.IsShown() && platform::Ticks() - start < 20000) {
        const uint32_t now = platform::Ticks();
        if (!ShowsSpotlight(bare, driver.Frame(), lit)) {
            since = 0;
        } else {
            if (since == 0) since = now;
            longest = std::max(longest, now - since);
        }
        driver.Advance(50);
    }
    EXPECT_GE(longest, kLongEnoughToSee) << "the frames showed the spotlight for " << longest << " ms";
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !spotlight.IsShown() && !board.progressHint->disabled; }));
}

}  // namespace

TEST_F(Play, QvMap28) {
    PlayWithoutWarnings<QvMap28Board>("ESTATE_MAP", [this] { WinEstateMap(); });
}

void Play::WinEstateMap() {
    auto& board = Current<QvMap28Board>();
    const auto arriveAt = [&](Lark::Point origin) {
        return driver.AdvanceUntil([&] { return board.GetScene()->GetViewOrigin() == origin; });
    };
    Snap("start");
    // The panel says what to do, and the strip of things to find stands apart from it.
    EXPECT_TRUE(board.goal.visible);
    driver.Click({71, 594});  // Takes the owl's picture in hand.
    ClickLayers(driver, board, {"owl", "deer"});
    ExpectHintToLight(driver, board, {"fountain"});
    ClickLayers(driver, board, {"fountain"});
    // Clicks while the view is carried on to the next part are no misses; once it stands, one on the same
    // bare spot is.
    const Lark::Point bare{512, 60};
    const auto missesAfterClick = [&] {
        driver.Click(bare);
        return board.GetController().wrongClickCount;
    };
    ASSERT_TRUE(board.IsCarrying());
    for (int click = 0; click < 3 && board.IsCarrying(); ++click) {
        EXPECT_EQ(missesAfterClick(), 0) << "a click while the view moves";
        driver.Advance(120);
    }
    ASSERT_TRUE(arriveAt({576, 0}));
    EXPECT_EQ(missesAfterClick(), 1) << "a click on the map at rest";
    driver.FastForward(2500);
    ClickLayers(driver, board, {"swan", "sailboat"});
    Snap("half way");
    ClickLayers(driver, board, {"european_castle"});
    ASSERT_TRUE(arriveAt({300, 432}));
    ClickLayers(driver, board, {"horse", "circus_tent", "anchor"});
    EXPECT_EQ(board.GetState(), QvMap28Board::State::Shrinking);
    driver.Advance(2200);
    EXPECT_EQ(board.GetState(), QvMap28Board::State::Celebrating);
    EXPECT_THAT(test::Shown<QvInventory>(board), testing::IsEmpty())
        << "the strip stays, empty, under the whole map";
    Snap("end");
}

TEST_F(Play, QvFindDiff) {
    PlayWithoutWarnings<QvFDBoard>("GALLERY_PAINTINGS", [this] { WinGalleryPaintings(); });
}

void Play::WinGalleryPaintings() {
    auto& board = Current<QvFDBoard>();
    Snap("start");
    ClickLayers(driver, board, {"owl_left", "teapot_left", "teapot_right"});
    EXPECT_EQ(board.GetFoundCountText(), "1");
    ClickLayers(driver, board,
                {"red_apple_right", "potted_plant_right", "playing_card_black_joker_left", "cat_left"});
    Snap("half way");
    ExpectHintToLight(driver, board, {"violin_left", "violin_right"});
    ClickLayers(driver, board, {"violin_left"});
    Snap("end");
}

namespace {

/// A place the hint may fly to, and the size of the loop it makes there.
struct HintTarget {
    std::string name;
    Lark::Point place;
    Lark::Point loopSize;
};

/// What the frames showed of a hint: the board just before it was pressed, and the loop as it stood once
/// the trail's head was gone.
struct HintFrames {
    ImageLib::Image bare;
    ImageLib::Image looped;
};

/// Presses the hint, and returns the target whose path ends where the flight comes to rest; the button
/// must be busy meanwhile, and come back. Once the trail has closed its loop round that target, the frames
/// must go on showing its sparks on the loop, no fainter than half of what the loop showed as it closed,
/// for as long as a player needs to look there and find it.
std::string PlayHintFlight(test::AppDriver& driver, const QvMinigameBoard& board,
                           const ParticleFlight& flight, const std::vector<HintTarget>& targets,
                           HintFrames* frames = nullptr) {
    constexpr uint32_t kLongEnoughToSee = 3000;
    constexpr size_t kHeadGoneMs = 300;
    constexpr int kFewestSparkPixels = 40;
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !board.progressHint->disabled; }));
    driver.FastForward(100);
    const ImageLib::Image bare = driver.Frame();
    driver.Click(CenterOf(board.progressHint->GetRect()));
    const auto onLoop = [](const HintTarget& target) {
        const auto [name, place, loop] = target;
        return Lark::Rect{place.x - loop.x / 2 - 20, place.y - loop.y / 2 - 20, loop.x + 40, loop.y + 40};
    };
    // For each target, the sparks on its loop in the frames after the trail has come to rest.
    std::vector<std::vector<int>> shown(targets.size());
    const auto& trail = flight.trails[0];
    std::optional<Lark::PointF> rest;
    std::optional<uint32_t> restedAt;
    const uint32_t pressed = platform::Ticks();
    while (platform::Ticks() - pressed < 20000 &&
           (!restedAt || platform::Ticks() - *restedAt <= kHeadGoneMs + kLongEnoughToSee)) {
        driver.Advance(50);
        if (!rest && trail.graphic && trail.state != ParticleFlight::State::Flying) {
            rest = trail.graphic->wrapper->system.position;
            restedAt = platform::Ticks();
            EXPECT_TRUE(board.progressHint->disabled) << "while the hint plays";
        }
        if (!rest) continue;
        const ImageLib::Image frame = driver.Frame();
        if (frames && platform::Ticks() - *restedAt <= kHeadGoneMs) frames->looped = frame;
        for (size_t target = 0; target < targets.size(); ++target)
            shown[target].push_back(CountChanged(bare, frame, onLoop(targets[target])));
    }
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !flight.IsBusy() && !board.progressHint->disabled; }))
        << "the hint button never came back";
    if (frames) frames->bare = bare;
    if (!rest) {
        ADD_FAILURE() << "the trail never came to rest";
        return "";
    }

    const auto miss = [&](const HintTarget& target) {
        const Lark::Point end = flight.BuildPath(1, target.place, target.loopSize).GetControlPoints().back();
        return std::hypot(end.x - rest->x, end.y - rest->y);
    };
    const auto hinted = std::ranges::min_element(targets, {}, miss);
    EXPECT_LT(miss(*hinted), 2) << "the flight went elsewhere";
    // The loop as it stands once the trail's bright head, which lives for a fraction of a second, is gone.
    const std::span<const int> sparks = std::span(shown[hinted - targets.begin()]).subspan(kHeadGoneMs / 50);
    EXPECT_GE(sparks.front(), kFewestSparkPixels) << "the loop shows no sparks";
    const auto faded = std::ranges::find_if(sparks, [&](int count) { return 2 * count < sparks.front(); });
    EXPECT_EQ(faded, sparks.end()) << "the sparks on the loop faded to "
                                   << (faded == sparks.end() ? 0 : *faded) << " of " << sparks.front()
                                   << " pixels " << kHeadGoneMs + 50 * (faded - sparks.begin())
                                   << " ms after it closed";
    // Its last loop goes round the target, not beside it.
    const std::vector<Lark::Point> path =
        flight.BuildPath(1, hinted->place, hinted->loopSize).GetControlPoints();
    const auto loop = std::span(path).last(std::min<size_t>(path.size(), 8));
    Lark::PointF middle;
    for (const Lark::Point point : loop)
        middle = middle + ToPointF(point) * (1.0f / static_cast<float>(loop.size()));
    EXPECT_LT(Distance(middle, ToPointF(hinted->place)), 6) << "the loop is off its target";
    return hinted->name;
}

/// The lot that the hint points at.
std::string AuctionHint(test::AppDriver& driver, const QvAuction& board,
                        const std::vector<std::string>& lots) {
    std::vector<HintTarget> targets;
    for (const std::string& lot : lots) {
        const Lark::Rect picture = board.GetScene()->FindLayer(lot)->picture->GetScreenRect();
        targets.push_back({lot, PlaceOf(board, lot), {2 * picture.width, 2 * picture.height}});
    }
    return PlayHintFlight(driver, board, board.GetHintFlight(), targets);
}

}  // namespace

TEST(FreeMap, ScrollsAtTheEdgesAndByDragsWithinItsBounds) {
    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    const std::string meta = "minigames/estate_map/level_meta.xml";
    std::ifstream file(data.Path() + "/" + meta);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // Without parts, and with room to push at the bottom as at the other edges.
    const std::string free = std::regex_replace(text, std::regex("<Part [^>]*>[^]*?</Part>"), "");
    data.Write(meta, std::regex_replace(free, std::regex(R"(<ScrollArea [^>]*>)"),
                                        R"(<ScrollArea x="40" y="40" w="944" h="688"/>)"));

    test::AppDriver driver(data.Path());
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    auto& app = driver.Launch<Tallis2App>();
    app.GetProfile().disableTips = true;
    ASSERT_TRUE(test::EnterLevel(driver, app, "ESTATE_MAP"));
    driver.Advance(100);
    for (int round = 0; round < 100 && app.GetCurrentBoard()->IsStoryOrTutorialShowing(); ++round) {
        driver.Click({2, 2});
        driver.FastForward(250);
    }
    auto& board = dynamic_cast<QvMap28Board&>(*app.GetCurrentBoard());
    const auto origin = [&] { return board.GetScene()->GetViewOrigin(); };
    const Lark::Point farthest{1600 - 1024, 1200 - 768};

    driver.MoveMouse({500, 400});  // Inside the area nothing moves.
    driver.FastForward(500);
    EXPECT_EQ(origin(), (Lark::Point{0, 0}));
    driver.MoveMouse({1020, 400});
    driver.FastForward(200);
    EXPECT_GT(origin().x, 0);
    EXPECT_EQ(origin().y, 0);
    driver.MoveMouse({1020, 766});
    driver.FastForward(5000);
    EXPECT_EQ(origin(), farthest);
    driver.MoveMouse({2, 2});
    driver.FastForward(5000);
    EXPECT_EQ(origin(), (Lark::Point{0, 0}));

    driver.Drag({700, 500}, {300, 200});
    EXPECT_EQ(origin(), (Lark::Point{400, 300}));
    driver.Drag({100, 100}, {900, 700});
    EXPECT_EQ(origin(), (Lark::Point{0, 0}));
}

TEST_F(Play, QvSeek) {
    PlayWithoutWarnings<QvSeek>("STUDY_ALBUM", [this] { WinStudyAlbum(); });
}

void Play::WinStudyAlbum() {
    auto& board = Current<QvSeek>();
    Snap("start");
    ClickLayers(driver, board, {"owl1a", "hourglass1d", "old_key1b", "old_key1b"});
    driver.FastForward(3000);
    EXPECT_EQ(board.GetPageIndex(), 0u) << "there is a second key";
    Snap("half way");
    // The album has no hint to give: long past the time that charges a hint, its button stays out of play,
    // and a press on it neither lights anything nor spends a charge.
    driver.FastForward(25000);
    EXPECT_TRUE(board.progressHint->disabled) << "the album offers a hint it does not have";
    const float charge = board.progressHint->recharge.progress;
    driver.Click(CenterOf(board.progressHint->GetRect()));
    driver.FastForward(500);
    EXPECT_FALSE(board.GetGeneralHint().IsShown());
    EXPECT_EQ(board.progressHint->recharge.progress, charge)
        << "a press that shows nothing spends the charge";
    Snap("no hint");
    ClickLayers(driver, board, {"old_key1c"});
    driver.FastForward(2000);
    EXPECT_EQ(board.GetPageIndex(), 1u);
    ClickLayers(driver, board, {"rabbit2a", "dove_of_peace2c", "top_hat2d"});  // One dove stands for both.
    EXPECT_TRUE(board.GetScene()->FindLayer("rabbit_found")->visible);
    Snap("end");
}

TEST_F(Play, TheAlbumsListCountsTheKeysFoundSoFar) {
    auto& board = Enter<QvSeek>("STUDY_ALBUM");
    // The list's place for the key, which must be found twice.
    const Lark::Rect keyInList{60, 250, 146, 160};
    const auto changed = [&](const ImageLib::Image& from, const ImageLib::Image& to) {
        int count = 0;
        for (int y = keyInList.y; y < keyInList.y + keyInList.height; ++y) {
            for (int x = keyInList.x; x < keyInList.x + keyInList.width; ++x) {
                const uint32_t a = from.pixels[y * from.width + x];
                const uint32_t b = to.pixels[y * to.width + x];
                int most = 0;
                for (const int shift : {0, 8, 16})
                    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                   static_cast<int>((b >> shift) & 0xFF)));
                count += most > 48 ? 1 : 0;
            }
        }
        return count;
    };
    const ImageLib::Image none = driver.Frame();
    // Long after each find, once its flash is over, the list still tells how many keys are found.
    ClickLayers(driver, board, {"old_key1b"});
    driver.FastForward(2500);
    const ImageLib::Image one = driver.Frame();
    Snap("one key");
    ClickLayers(driver, board, {"old_key1c"});
    driver.FastForward(2500);
    const ImageLib::Image two = driver.Frame();
    Snap("two keys");
    EXPECT_GT(changed(none, one), 200) << "one key found looks like none";
    EXPECT_GT(changed(one, two), 200) << "two keys found look like one";
    EXPECT_EQ(board.GetPageIndex(), 0u);
}

TEST_F(Play, QvSeekImages) {
    PlayWithoutWarnings<QvSeekImages>("STUDY_BESTIARY", [this] { WinStudyBestiary(); });
}

void Play::WinStudyBestiary() {
    auto& board = Current<QvSeekImages>();
    const auto alphaOf = [&](const char* layer) {
        return board.GetScene()->FindLayer(layer)->picture->color.alpha;
    };
    // The mark beside a creature that hides twice tells how many are still to be found.
    const auto marksShown = [&](const char* creature) {
        const auto shown = [&](const char* mark) {
            const ispy::Layer& layer = *board.GetScene()->FindLayer(std::string(creature) + mark);
            return layer.visible && layer.picture->color.alpha > 200;
        };
        return std::string(shown("_twice") ? "x2" : "") + (shown("_once") ? "x1" : "");
    };
    Snap("start");
    EXPECT_EQ(marksShown("cat"), "x2");
    ClickLayers(driver, board, {"cat1a", "cat1a", "frog_face1c"});
    EXPECT_EQ(board.GetFoundCountText() + "/" + board.GetTotalCountText(), "2/6");
    ExpectHintToLight(driver, board, {"bat1b"});
    EXPECT_EQ(marksShown("cat"), "x1");
    EXPECT_EQ(marksShown("bat"), "x2");
    EXPECT_EQ(alphaOf("cat_found"), 70);
    EXPECT_EQ(alphaOf("frog_face_found"), 255);
    ClickLayers(driver, board, {"bat1b"});
    Snap("middle");
    EXPECT_EQ(board.GetPageIndex(), 0u) << "the bat is still in flight";
    driver.FastForward(4000);
    EXPECT_EQ(board.GetPageIndex(), 1u);
    ClickLayers(driver, board, {"bat2a", "lizard2b", "cat2c"});
    driver.Advance(2500);
    Snap("end");
    for (const char* found : {"cat_found", "bat_found", "frog_face_found", "lizard_found"})
        EXPECT_EQ(alphaOf(found), 255) << found;
    EXPECT_EQ(marksShown("cat"), "");
    EXPECT_EQ(marksShown("bat"), "");
}

TEST_F(Play, QvSeekTexts) {
    PlayWithoutWarnings<QvSeekTexts>("STUDY_LETTER", [this] { WinStudyLetter(); });
}

void Play::WinStudyLetter() {
    auto& board = Current<QvSeekTexts>();
    const auto clickWord = [&](const std::u16string& word) {
        driver.Click(CenterOf(board.GetSoughtWords().at(word).front()));
        driver.FastForward(300);
    };
    EXPECT_EQ(board.GetTotalCountText(), "6");
    Snap("start");
    // Bare paper, at the end of the note's last line.
    for (int miss = 0; miss < 4; ++miss) driver.Click({880, 520});
    driver.FastForward(500);
    clickWord(u"moon");
    EXPECT_EQ(board.GetFoundCountText(), "0") << "the page is too blurred";
    Snap("blurred");
    driver.FastForward(2100);
    for (const char16_t* word : {u"moon", u"candle", u"clock"}) clickWord(word);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetSoughtWords().contains(u"key"); }));
    // The hint circles a word that is still sought.
    std::vector<HintTarget> words;
    for (const auto& [word, boxes] : board.GetSoughtWords()) {
        for (const Lark::Rect& box : boxes) words.push_back({"", CenterOf(box), {90, 90}});
    }
    PlayHintFlight(driver, board, board.GetHintFlight(), words);
    clickWord(u"key");
    driver.FastForward(1500);
    for (const char16_t* word : {u"mirror", u"tower"}) clickWord(word);
    Snap("end");
}

namespace {

/// Where the frame shows a word that has just taken the note's green: the ink that turned green.
Lark::Rect TurnedGreen(const ImageLib::Image& before, const ImageLib::Image& after, const Lark::Rect& note) {
    const auto isGreen = [](uint32_t pixel) {
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        return green > red + 30 && green > blue + 20;
    };
    int left = note.Right(), top = note.Bottom(), right = note.x, bottom = note.y;
    for (int y = note.y; y < note.Bottom(); ++y) {
        for (int x = note.x; x < note.Right(); ++x) {
            const size_t at = static_cast<size_t>(y) * after.width + x;
            if (!isGreen(after.pixels[at]) || isGreen(before.pixels[at])) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

// A player clicks a word where the note shows it: at either end, in the middle, on its upper half, whichever
// word of the note comes first.
TEST_F(Play, TheLettersWordsAreTakenWhereTheNoteShowsThem) {
    const Lark::Rect note{590, 170, 350, 390};
    const auto clickAtBox = [&](QvSeekTexts& board, const std::u16string& word) {
        driver.Click(CenterOf(board.GetSoughtWords().at(word).front()));
        driver.FastForward(3000);
    };
    const auto turnTheFirstNote = [&](QvSeekTexts& board) {
        for (const char16_t* word : {u"candle", u"clock", u"moon"}) clickAtBox(board, word);
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.GetSoughtWords().contains(u"key"); }));
        driver.FastForward(1500);
    };
    // Where the second note shows each of its words.
    std::map<std::u16string, Lark::Rect> shown;
    {
        auto& board = Enter<QvSeekTexts>("STUDY_LETTER");
        turnTheFirstNote(board);
        for (const char16_t* word : {u"key", u"mirror", u"tower"}) {
            const Lark::Rect box = board.GetSoughtWords().at(word).front();
            const ImageLib::Image before = driver.Frame();
            driver.Click(CenterOf(box));
            driver.FastForward(300);
            shown[word] = TurnedGreen(before, driver.Frame(), note);
            driver.FastForward(2700);
            ASSERT_GT(shown[word].width, 20) << "the note shows no green " << Lark::WideToUtf8(word);
            EXPECT_TRUE(box.Contains(CenterOf(shown[word])))
                << Lark::WideToUtf8(word) << " is taken elsewhere than the note shows it";
        }
        LeaveWon();
    }
    struct Spot {
        const char* where;
        Lark::Point (*at)(const Lark::Rect&);
    };
    const Spot spots[] = {
        {"left end",
         [](const Lark::Rect& r) {
             return Lark::Point{r.x + 3, r.y + r.height / 2};
         }},
        {"right end",
         [](const Lark::Rect& r) {
             return Lark::Point{r.Right() - 3, r.y + r.height / 2};
         }},
        {"upper half",
         [](const Lark::Rect& r) {
             return Lark::Point{r.x + r.width / 2, r.y + r.height / 4};
         }},
        {"middle", [](const Lark::Rect& r) { return CenterOf(r); }},
    };
    for (const bool keyFirst : {true, false}) {
        for (const Spot& spot : spots) {
            auto& board = Enter<QvSeekTexts>("STUDY_LETTER");
            turnTheFirstNote(board);
            const std::vector<std::u16string> order =
                keyFirst ? std::vector<std::u16string>{u"key", u"mirror", u"tower"}
                         : std::vector<std::u16string>{u"mirror", u"tower", u"key"};
            for (size_t found = 0; found < order.size(); ++found) {
                driver.Click(spot.at(shown[order[found]]));
                driver.FastForward(1500);
                EXPECT_EQ(board.GetFoundCountText(), std::to_string(4 + found))
                    << Lark::WideToUtf8(order[found]) << " clicked at its " << spot.where
                    << (keyFirst ? ", first on the note" : ", after mirror and tower");
            }
            LeaveWon();
        }
    }
}

namespace {

/// A pixel's share of the light that the eye sees, 0 to 1 (sRGB).
double Luminance(uint32_t pixel) {
    double sum = 0;
    for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
        const double channel = static_cast<double>((pixel >> shift) & 0xFF) / 255;
        sum += weight * (channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
    }
    return sum;
}

/// How far apart two pixels stand for the eye: 1 when alike, 21 for black on white.
double Contrast(uint32_t one, uint32_t other) {
    const double first = Luminance(one), second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// Writing on the paper, as against the paper itself.
bool IsInk(uint32_t pixel) {
    return Luminance(pixel) < 0.2;
}

/// The square that a hint's trail loops round, of the loop's width and height, about its middle.
Lark::Rect LoopRound(Lark::Point middle, int size) {
    return {middle.x - size / 2, middle.y - size / 2, size, size};
}

/// What the loop round a word's box holds of the frame's ink: that word's own, and the ink of any other word
/// of the page. A word's line is the height of its box; along the line, a gap wider than any between two
/// letters parts two words, and punctuation keeps to its word.
struct LoopInk {
    int own = 0;
    int otherLines = 0;
    bool wordBeside = false;
};

LoopInk InkInLoop(const ImageLib::Image& frame, const Lark::Rect& word, const Lark::Rect& loop) {
    constexpr int kWordGap = 5;
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < frame.width && y < frame.height &&
               IsInk(frame.pixels[static_cast<size_t>(y) * frame.width + x]);
    };
    LoopInk found;
    for (int y = loop.y; y < loop.Bottom(); ++y) {
        for (int x = loop.x; x < loop.Right(); ++x) {
            if (y >= word.y && y < word.Bottom()) {
                found.own += word.Contains(x, y) && ink(x, y) ? 1 : 0;
            } else {
                found.otherLines += ink(x, y) ? 1 : 0;
            }
        }
    }
    const auto inkInColumn = [&](int x) {
        for (int y = std::max(word.y, loop.y); y < std::min(word.Bottom(), loop.Bottom()); ++y) {
            if (ink(x, y)) return true;
        }
        return false;
    };
    for (const int step : {-1, 1}) {
        int blank = 0;
        for (int x = word.x + word.width / 2; x >= loop.x && x < loop.Right(); x += step) {
            if (!inkInColumn(x)) {
                ++blank;
            } else if (blank >= kWordGap) {
                found.wordBeside = true;
            } else {
                blank = 0;
            }
        }
    }
    return found;
}

}  // namespace

// The hint's loop names one word of the note: round that word's middle it holds the word's ink and none of
// any other word, whichever word of either note the hint picks, and its sparks stand out on the paper.
TEST_F(Play, TheLettersHintLoopsRoundOneWordOfTheNote) {
    constexpr int kLoop = 90;
    constexpr int kFewestOwnInk = 150;
    constexpr double kSparkContrast = 3;
    constexpr int kFewestStandingOut = 150;
    auto& board = Enter<QvSeekTexts>("STUDY_LETTER");
    for (int note = 1; note <= 2; ++note) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.progressHint->disabled; }));
        driver.FastForward(1500);
        const ImageLib::Image page = driver.Frame();
        const WordBoxMap words = board.GetSoughtWords();
        ASSERT_EQ(words.size(), 3u) << "note " << note;
        std::vector<HintTarget> targets;
        for (const auto& [word, boxes] : words) {
            for (const Lark::Rect& box : boxes) {
                const std::string name = Lark::WideToUtf8(word);
                targets.push_back({name, CenterOf(box), {kLoop, kLoop}});
                const LoopInk ink = InkInLoop(page, box, LoopRound(CenterOf(box), kLoop));
                EXPECT_GE(ink.own, kFewestOwnInk) << "the loop round " << name << " shows little of it";
                EXPECT_EQ(ink.otherLines, 0) << "the loop round " << name << " takes in the lines beside it";
                EXPECT_FALSE(ink.wordBeside) << "the loop round " << name << " takes in a word beside it";
            }
        }
        HintFrames frames;
        const std::string hinted = PlayHintFlight(driver, board, board.GetHintFlight(), targets, &frames);
        const auto target = std::ranges::find(targets, hinted, &HintTarget::name);
        ASSERT_NE(target, targets.end());
        const Lark::Rect loop = LoopRound(target->place, kLoop);
        const Lark::Rect ring{loop.x - 20, loop.y - 20, loop.width + 40, loop.height + 40};
        int standingOut = 0;
        for (int y = ring.y; y < ring.Bottom(); ++y) {
            for (int x = ring.x; x < ring.Right(); ++x) {
                const size_t at = static_cast<size_t>(y) * frames.bare.width + x;
                const uint32_t paper = frames.bare.pixels[at];
                standingOut += !IsInk(paper) && Contrast(paper, frames.looped.pixels[at]) >= kSparkContrast;
            }
        }
        EXPECT_GE(standingOut, kFewestStandingOut)
            << "the sparks round " << hinted << " hardly stand out on the paper";
        if (const char* folder = std::getenv("TALLIS_FRAMES")) {
            const std::string shot =
                std::string(folder) + "/TheLettersHint-note" + std::to_string(note) + "-" + hinted;
            ImageLib::WritePNGImage(shot + ".png", frames.looped);
        }
        for (const auto& [word, boxes] : words) {
            driver.Click(CenterOf(boxes.front()));
            driver.FastForward(1500);
        }
    }
    LeaveWon();
}

TEST_F(Play, QvAuction) {
    PlayWithoutWarnings<QvAuction>("TOWN_AUCTION", [this] { WinTownAuction(); });
}

void Play::WinTownAuction() {
    using Lesson = QvAuction::Lesson;
    const std::string clock = "clock_gold_sculpt_01";
    auto& board = Current<QvAuction>();
    ClickLayers(driver, board, {"crown"});
    EXPECT_EQ(board.GetBook().GetSpent(), 0) << "the tutorial is about the clock";
    Snap("start");
    driver.MoveMouse(PlaceOf(board, clock));
    for (const Lesson lesson : {Lesson::Buy, Lesson::GiveBack}) {
        ReadOn(500);
        ASSERT_EQ(board.GetLesson(), lesson);
        ClickLayers(driver, board, {clock});
    }
    ReadOn(2000);
    ASSERT_EQ(board.GetLesson(), Lesson::Over);
    EXPECT_TRUE(board.GetScene()->FindLayer(clock + "_table")->visible);

    // The cheapest of what the rows still need, at the price per row filled; when over the budget, the
    // article whose sale helps the most rows.
    const std::vector<std::string> lots = {"trophy", clock,   "violin",      "watch",
                                           "drum",   "crown", "alarm_clock", "trumpet"};
    ClickLayers(driver, board, {"crown"});
    EXPECT_EQ(AuctionHint(driver, board, lots), "alarm_clock");
    ClickLayers(driver, board, {"alarm_clock"});
    EXPECT_EQ(AuctionHint(driver, board, lots), "trumpet");
    ClickLayers(driver, board, {clock, "trumpet", "drum"});
    driver.FastForward(6000);
    Snap("in debt");
    EXPECT_FALSE(board.IsLevelCompleted());
    EXPECT_EQ(AuctionHint(driver, board, lots), "crown");
    ClickLayers(driver, board, {"crown"});
    Snap("end");
}

// The tour of the sale begins as the story ends: no moment lets the lots look ready for a click that they
// would not take.
TEST_F(Play, AuctionTourBeginsAsItsStoryEnds) {
    Open("TOWN_AUCTION");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetCurrentBoard()->IsStoryDialogRunning(); }));
    auto& board = Current<QvAuction>();
    for (int clicks = 0; board.IsStoryDialogRunning(); ++clicks) {
        ASSERT_LT(clicks, 50);
        driver.Click(kCorner);
        driver.Advance(100);
    }
    EXPECT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 300))
        << "the lots stand ready, but take no click";
    driver.FastForward(1000);
    Snap("tour");
}

TEST_F(Play, AuctionIsOpenOnceItsTutorialIsSkippedOrOff) {
    for (const bool tipsOff : {false, true}) {
        app.GetProfile().disableTips = tipsOff;
        auto& board = Enter<QvAuction>("TOWN_AUCTION");
        if (!tipsOff) Click(*board.tutorialSkipButton);
        ClickLayers(driver, board, {"crown", "drum", "drum"});
        driver.FastForward(1500);
        EXPECT_EQ(board.GetBook().GetSpent(), 60);
        EXPECT_TRUE(board.GetScene()->FindLayer("drum_table")->visible);
    }
}
