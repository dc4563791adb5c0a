// The ways into a level: the board is built in the background, and the screen in front of it is drawn and
// answers on every frame until the board takes over.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/paths.h"
#include "boards/dialogs/focus_restart_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "game/level_factory.h"
#include "game/level_preloader.h"
#include "game/screens/journal.h"
#include "game/screens/level_map.h"
#include "game/screens/loading_screen.h"
#include "game/screens/main_menu.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "minigames/tricks_search/pillows/ring_trick.h"
#include "minigames/tricks_search/timed_differences/find_difference_board.h"
#include "minigames/tricks_search/word_tables/trick5_board.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "play/scene_play.h"
#include "play/scene_player.h"
#include "services/texts.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "ui/widgets/button_widget.h"

namespace {

/// About one frame at 60 Hz.
constexpr int kFrameMs = 16;
/// Frames drawn while a build is held back: far more than a fast machine would give.
constexpr int kHeldFrames = 30;
/// The bar stands at two thirds while the build of a level that has never been built is held.
constexpr int kPicturesBeforeTheHold = 40;
/// The corner of the loading screen's bar, and its frame's colour.
constexpr Lark::Point kBarCorner{263, 549};
constexpr uint32_t kBarFrame = 0x7D5029;

/// Holds a board's build back, at its start or before one of its pictures, until the test lets it go, so
/// that the frames that pass meanwhile are there however fast the machine builds.
class BuildGate {
public:
    /// Lets the start of a build and then so many pictures through before it holds.
    void Close(int steps = 0) {
        const std::scoped_lock hold(lock);
        open = false;
        stepsLeft = steps;
    }
    void Open() {
        {
            const std::scoped_lock hold(lock);
            open = true;
        }
        opened.notify_all();
    }
    /// On the builder's thread, at the start of a build and before each of its pictures. A test that never
    /// opens the gate is not waited for for ever.
    void Pass() {
        std::unique_lock hold(lock);
        if (open || stepsLeft-- > 0) return;
        ++waiting;
        opened.wait_for(hold, std::chrono::minutes(1), [this] { return open; });
        --waiting;
    }
    void NoteBuilt() {
        const std::scoped_lock hold(lock);
        ++built;
    }
    [[nodiscard]] bool IsHolding() const {
        const std::scoped_lock hold(lock);
        return waiting > 0;
    }
    /// The builds that have come to their end.
    [[nodiscard]] int Built() const {
        const std::scoped_lock hold(lock);
        return built;
    }

private:
    mutable std::mutex lock;
    std::condition_variable opened;
    bool open = true;
    int stepsLeft = 0;
    int waiting = 0;
    int built = 0;
};

BuildGate gate;
thread_local bool buildingHere = false;

class HeldBackFactory : public LevelFactory2 {
public:
    using LevelFactory2::LevelFactory2;

private:
    [[nodiscard]] std::unique_ptr<BaseBoard> CreateBoard(const LevelRecord& level) const override {
        gate.Pass();
        buildingHere = true;
        auto board = LevelFactory2::CreateBoard(level);
        buildingHere = false;
        gate.NoteBuilt();
        return board;
    }
};

/// The game, with its boards built through the gate.
class HeldBackGame : public Tallis2App {
public:
    std::unique_ptr<Lark::DDImage> LoadImage(const std::string& path, bool commit) override {
        if (buildingHere) gate.Pass();
        if (listingUndecoded && !buildingHere && !IsPictureDecoded(path)) undecoded.push_back(path);
        if (std::this_thread::get_id() == mainThread) loadedThisFrame.push_back(path);
        std::unique_ptr<Lark::DDImage> image = Tallis2App::LoadImage(path, commit);
        if (buildingHere) {
            const std::scoped_lock hold(builtLock);
            built.insert(image.get());
        }
        return image;
    }

    /// Notes, of the frame in which the board of `watchedLevel` is first drawn, what the main thread loads
    /// and the pictures loaded by a build for which it builds drawing caches.
    bool Draw() override {
        if (watchedLevel.empty() || GetCurrentLevelName() != watchedLevel || !GetAwaitedLevel().empty()) {
            loadedThisFrame.clear();
            return Tallis2App::Draw();
        }
        watchedLevel.clear();
        const std::map<const Lark::MemoryImage*, int> cachesBefore = CachesOfPictures();
        const bool presented = Tallis2App::Draw();
        const std::scoped_lock hold(builtLock);
        for (const auto& [image, caches] : CachesOfPictures()) {
            const auto before = cachesBefore.find(image);
            if ((caches & ~(before == cachesBefore.end() ? 0 : before->second)) != 0 && built.contains(image))
                convertedInFirstFrame.push_back(image->filePath);
        }
        loadedInFirstFrame = std::exchange(loadedThisFrame, {});
        built.clear();
        return presented;
    }

    /// The pictures that the main thread loads while `listingUndecoded` holds and that it has to decode.
    std::vector<std::string> undecoded;
    bool listingUndecoded = false;
    std::string watchedLevel;
    std::vector<std::string> loadedInFirstFrame;
    std::vector<std::string> convertedInFirstFrame;

private:
    /// For each picture loaded from a file, which of its drawing caches it has, as bits.
    std::map<const Lark::MemoryImage*, int> CachesOfPictures() {
        std::map<const Lark::MemoryImage*, int> caches;
        images.ForEach([&](const Lark::MemoryImage& image) {
            if (!image.filePath.empty())
                caches[&image] = int{image.HasDisplayPixels()} | int{image.HasAlphaRuns()} << 1;
        });
        return caches;
    }
    std::vector<std::string> loadedThisFrame;
    std::mutex builtLock;
    std::set<const Lark::MemoryImage*> built;
    const std::thread::id mainThread = std::this_thread::get_id();

    [[nodiscard]] std::unique_ptr<LevelFactory> CreateLevelFactory(const std::string& path) override {
        return std::make_unique<HeldBackFactory>(*this, path);
    }
    void OnShutdown() override {
        // Shutting down waits for the build that runs.
        gate.Open();
        Tallis2App::OnShutdown();
    }
};

/// Equal but for the rounding of the drawing.
bool IsNear(uint32_t pixel, uint32_t colour) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 3)
            return false;
    }
    return true;
}

/// What the frames showed on the way into a level.
struct Way {
    int frames = 0;
    /// Of those, the frames drawn while the gate held the build.
    int held = 0;
    /// Of the game's time.
    uint32_t milliseconds = 0;
    bool inFront = true;
    bool progressRose = true;
    float lastProgress = 0;
};

class LevelFlow : public Play {
protected:
    LevelFlow() : Play(&Launch<HeldBackGame>) {}
    ~LevelFlow() override { gate.Open(); }

    /// Plays frame by frame until the level is current, and checks that each frame before it showed what
    /// `showsInFront` accepts, drawn anew. With `held` frames asked for, the caller has closed the gate, and
    /// it is opened once the build has waited at it for so many frames. The time is counted from `start`.
    Way Follow(const std::string& name, const std::function<bool()>& showsInFront,
               uint32_t start = platform::Ticks(), int held = 0) {
        Way way;
        const LevelPreloader& preloader = app.GetPreloader();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int step = 0;
             step < 2000 && !(app.GetCurrentLevelName() == name && app.GetAwaitedLevel().empty()); ++step) {
            const int drawn = app.statistics.drawCount;
            driver.Advance(kFrameMs);
            if (app.GetCurrentLevelName() == name && app.GetAwaitedLevel().empty()) break;
            ++way.frames;
            way.milliseconds = platform::Ticks() - start;
            way.inFront = way.inFront && showsInFront() && app.statistics.drawCount > drawn;
            const float progress = preloader.GetProgress();
            if (way.lastProgress < 0.3f && progress >= 0.3f) Snap("part built");
            way.progressRose = way.progressRose && progress >= way.lastProgress;
            way.lastProgress = progress;
            if (way.frames == 3 || way.frames == 60) Snap("while building " + std::to_string(way.frames));
            if (way.held < held) {
                // The build reaches the gate in real time.
                if (!gate.IsHolding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (gate.IsHolding() && ++way.held == held) gate.Open();
                if (std::chrono::steady_clock::now() > deadline) gate.Open();
            }
        }
        EXPECT_EQ(way.held, held) << "the build never came to the gate";
        EXPECT_EQ(app.GetCurrentLevelName(), name);
        EXPECT_NE(app.GetCurrentBoard(), nullptr);
        return way;
    }

    /// Plays on in real time, as the pictures decoded ahead are, until they all are or half a minute has
    /// gone.
    void AwaitDecoded(const std::vector<std::string>& pictures) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::ranges::all_of(pictures, [&](const std::string& path) {
            return app.IsPictureDecoded(path);
        }) && std::chrono::steady_clock::now() < deadline) {
            driver.Advance(kFrameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Plays on until the gate holds a build; false when none comes.
    bool AwaitHeldBuild() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!gate.IsHolding() && std::chrono::steady_clock::now() < deadline) {
            driver.Advance(kFrameMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return gate.IsHolding();
    }

    template <class Screen>
    bool Shows() const {
        return dynamic_cast<Screen*>(app.GetCurrentScreen()) != nullptr;
    }

    /// Plays the word trick to its end, where the dialog asks whether to try again.
    const FocusRestartDialog* EndTheWordTrick() {
        auto& board = Enter<Trick5Board>("PARLOUR_WORDS");
        for (int clicks = 0; clicks < 200 && !board.IsPaused(); ++clicks) {
            driver.Click(kCorner);
            driver.FastForward(400);
        }
        EXPECT_TRUE(board.IsOver());
        driver.FastForward(1500);
        return test::FindWidget<FocusRestartDialog>(*app.GetWidgetManager());
    }

    /// Moves the ring about until the seer has found it and asks whether to do it again; the button that
    /// answers yes.
    const Lark::Widget* EndTheRingTrick() {
        Enter<RingTrick>("THEATRE_PILLOWS");
        auto& board = Current<RingTrick>();
        const PillowRow& row = board.GetRow();
        driver.Click(PlaceOf(board, "pillow1"));
        for (int step = 0; step < 40 && !row.HaveAllStarted(); ++step) {
            ReadOn(250);
            const bool goLeft = row.CanMove(-1) && (step % 3 == 0 || !row.CanMove(1));
            driver.Click(row.GetInstruction().action == PillowRow::Action::Move
                             ? PlaceOf(board, goLeft ? "left_normal" : "right_normal")
                             : PlaceOf(board, "pillow" + std::to_string(row.GetInstruction().value + 1)));
        }
        const std::string yes = app.GetTexts().GetText("BUTTON_YES");
        const Lark::Widget* button = nullptr;
        for (int round = 0; round < 200 && !(button = FindButton(*app.GetWidgetManager(), yes)); ++round) {
            driver.Click(kCorner);
            driver.FastForward(250);
        }
        return button;
    }

    static std::string GameLog() {
        return platform::ReadWholeFile(Lark::GetAppDataFolder() + "game.log").value_or("");
    }
    static int CountLevelEnds() {
        const std::string log =
            platform::ReadWholeFile(Lark::GetAppDataFolder() + "statistics.xml").value_or("");
        int count = 0;
        for (size_t at = 0; (at = log.find("<LevelEnd", at)) != log.npos; ++at) ++count;
        return count;
    }
};

TEST_F(LevelFlow, FromTheMapTheLoadingScreenStandsUntilTheBoardIsThere) {
    driver.FastForward(100);
    Press("BUTTON_MAP");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 1000));
    driver.Advance(100);
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const uint32_t click = platform::Ticks();
    gate.Close(kPicturesBeforeTheHold);
    driver.Click({112, 186});  // The first stop of the road.
    const Way way = Follow(
        first, [&] { return Shows<LoadingScreen>() && IsNear(driver.PixelAt(kBarCorner), kBarFrame); }, click,
        kHeldFrames);
    EXPECT_TRUE(way.inFront);
    EXPECT_GE(way.milliseconds, 250u) << "the loading screen only flashed";
    EXPECT_TRUE(way.progressRose);
    EXPECT_GT(way.lastProgress, 0.5f) << "the bar stood still";
}

TEST_F(LevelFlow, FromTheMainMenuTheMenuGoesOnUntilTheBoardIsThere) {
    driver.FastForward(100);
    ASSERT_TRUE(Shows<QvMainMenu>());
    gate.Close();
    Press("BUTTON_PLAY");
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    // And it says that the level is on its way, so that the wait does not look like a menu that took no
    // click.
    const auto waits = [&] {
        const auto* menu = dynamic_cast<const QvMainMenu*>(app.GetCurrentScreen());
        return menu && !menu->GetWaitingText().empty();
    };
    const Way way = Follow(first, waits, platform::Ticks(), kHeldFrames);
    EXPECT_TRUE(way.inFront);
}

// The level that Play goes on with is built while the menu stands, so that a player who takes a moment to
// press it finds the level there at once.
TEST_F(LevelFlow, AMainMenuThatHasStoodAMomentStartsItsLevelAtOnce) {
    driver.FastForward(1000);
    ASSERT_TRUE(Shows<QvMainMenu>());
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const LevelPreloader& preloader = app.GetPreloader();
    ASSERT_EQ(preloader.GetLevelName(), first) << "nothing is built behind the menu";
    ASSERT_TRUE(preloader.HasBegun());
    // The build goes at its own pace, behind the menu's frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!preloader.IsDone() && std::chrono::steady_clock::now() < deadline) {
        driver.Advance(kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMs));
    }
    ASSERT_TRUE(preloader.IsDone()) << "the build behind the menu never ended";
    Press("BUTTON_PLAY");
    const Way way = Follow(first, [] { return true; });
    EXPECT_LE(way.frames, 2) << "the level was built only once Play was pressed";
}

// A change of screen mode changes every picture there is, those of the board being built too: it waits for
// the build to end, and the level comes as it would have.
TEST_F(LevelFlow, ASwitchToFullScreenWaitsForTheBoardBeingBuilt) {
    driver.FastForward(100);
    gate.Close(kPicturesBeforeTheHold / 2);
    Press("BUTTON_PLAY");
    ASSERT_TRUE(AwaitHeldBuild());
    const int builtBefore = gate.Built();
    std::thread opener([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.Open();
    });
    const bool windowed = app.IsWindowed();
    driver.PressKey(platform::kKeyAlt, platform::kKeyReturn);
    driver.Advance(kFrameMs);
    const int built = gate.Built();
    opener.join();
    EXPECT_NE(app.IsWindowed(), windowed);
    EXPECT_EQ(built, builtBefore + 1) << "the pictures changed while the board was being built";
    Follow(app.GetLevelFactory().GetLevels().front().name, [] { return true; });
}

TEST_F(LevelFlow, TryAgainKeepsTheOldBoardUntilTheNewOneIsThere) {
    const FocusRestartDialog* dialog = EndTheWordTrick();
    ASSERT_NE(dialog, nullptr);
    const BaseBoard* finished = app.GetCurrentBoard();
    gate.Close();
    Click(*dialog->FindControl("try_again_button"));
    const Way way = Follow(
        level, [&] { return app.GetCurrentBoard() == finished && dialog->IsOpen(); }, platform::Ticks(),
        kHeldFrames);
    EXPECT_TRUE(way.inFront);
    EXPECT_NE(app.GetCurrentBoard(), finished);
}

TEST_F(LevelFlow, AfterTryAgainTheDialogTakesNoOtherChoice) {
    const FocusRestartDialog* dialog = EndTheWordTrick();
    ASSERT_NE(dialog, nullptr);
    const Lark::Widget* finished = app.GetCurrentScreen();
    gate.Close();
    Click(*dialog->FindControl("try_again_button"));
    ASSERT_TRUE(AwaitHeldBuild());
    // The player has second thoughts while the new board is built; the first choice stands.
    Click(*dialog->FindControl("continue_button"));
    driver.FastForward(1500);
    EXPECT_EQ(app.GetAwaitedLevel(), level);
    EXPECT_EQ(app.GetOverlay(), nullptr) << "the journal opened for the next level";
    gate.Open();
    AwaitLevelStart(finished);
    EXPECT_EQ(app.GetCurrentLevelName(), level);
    EXPECT_FALSE(Current<Trick5Board>().IsOver());
}

TEST_F(LevelFlow, AYesToDoingTheTrickAgainStandsWhileItsDialogEnds) {
    const Lark::Widget* yes = EndTheRingTrick();
    ASSERT_NE(yes, nullptr);
    const Lark::Widget* finished = app.GetCurrentScreen();
    gate.Close();
    Click(*yes);
    ASSERT_TRUE(AwaitHeldBuild());
    driver.FastForward(3000);  // The old board's dialog has ended.
    EXPECT_EQ(app.GetAwaitedLevel(), level);
    EXPECT_EQ(app.GetOverlay(), nullptr) << "the journal opened for the next level";
    gate.Open();
    AwaitLevelStart(finished);
    EXPECT_EQ(app.GetCurrentLevelName(), level);
    EXPECT_FALSE(Current<RingTrick>().GetRow().HaveAllStarted());
}

TEST_F(LevelFlow, StartingALostLevelAgainIsNotUndoneWhileItsBoardIsBuilt) {
    auto& lost = Enter<FindDifferenceBoard>("PARLOUR_DRESSERS");
    app.GetProfile().disableTips = true;
    // Quick misses cost time.
    for (int clicks = 0; clicks < 200 && !lost.IsTimeUp(); ++clicks) {
        driver.Click(kCorner);
        driver.Advance(50);
    }
    ASSERT_TRUE(lost.IsTimeUp());
    driver.FastForward(3000);  // Now a click on the board leads to the map.
    Press("BUTTON_MENU");
    driver.FastForward(1000);  // It has slid in.
    gate.Close();
    Press("BUTTON_RESTART");
    ASSERT_TRUE(AwaitHeldBuild());
    ASSERT_EQ(app.GetAwaitedLevel(), level);
    Press("BUTTON_RESUME");
    driver.FastForward(1000);
    driver.Click(kCorner);
    driver.FastForward(1000);
    EXPECT_EQ(app.GetAwaitedLevel(), level);
    EXPECT_EQ(app.GetCurrentBoard(), &lost);
    gate.Open();
    AwaitLevelStart(&lost);
    EXPECT_EQ(app.GetCurrentLevelName(), level);
    ASSERT_NE(app.GetCurrentBoard(), &lost);
    EXPECT_FALSE(Current<FindDifferenceBoard>().IsTimeUp());
}

TEST_F(LevelFlow, AfterAWonLevelTheJournalStandsUntilTheNextBoardIsThere) {
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    const std::string second = app.GetLevelFactory().GetSuccessor(first);
    Enter<BaseBoard>(first);
    (this->*Solutions().at(first))();
    for (int rounds = 0; rounds < 300 && app.GetAwaitedLevel().empty(); ++rounds) {
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else if (const auto* button = FindButtonSaying("BUTTON_CONTINUE")) {
            Click(*button);
        }
        driver.Advance(100);
    }
    ASSERT_EQ(app.GetAwaitedLevel(), second);
    const Way way = Follow(second, [&] { return dynamic_cast<QvJournal*>(app.GetOverlay()) != nullptr; });
    EXPECT_TRUE(way.inFront);
    EXPECT_GE(way.milliseconds, 1000u) << "the journal closed before it could be read";
}

TEST_F(LevelFlow, TheWinOfALevelAndTheJournalAfterItDecodeNothing) {
    auto& game = static_cast<HeldBackGame&>(app);
    const std::string first = app.GetLevelFactory().GetLevels().front().name;
    Enter<BaseBoard>(first);
    // The pictures are decoded in real time, in the background.
    const std::vector<std::string> pictures = QvJournal::ListPictures(first);
    AwaitDecoded(pictures);
    game.listingUndecoded = true;
    (this->*Solutions().at(first))();
    for (int rounds = 0; rounds < 300 && !dynamic_cast<QvJournal*>(app.GetOverlay()); ++rounds) {
        if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else if (const auto* button = FindButtonSaying("BUTTON_CONTINUE")) {
            Click(*button);
        }
        driver.Advance(100);
    }
    game.listingUndecoded = false;
    ASSERT_NE(dynamic_cast<QvJournal*>(app.GetOverlay()), nullptr);
    EXPECT_THAT(game.undecoded, testing::IsEmpty());
}

TEST_F(LevelFlow, WithinALevelTheMenuOpensWithNothingToDecode) {
    auto& game = static_cast<HeldBackGame&>(app);
    Enter<BaseBoard>("PARLOUR_WORDS");
    std::vector<std::string> pictures =
        BoardDialog::ListPictures(GameMenuBoard::kDescription, GameMenuBoard::kButtons);
    std::ranges::copy(BoardDialog::ListPictures(ConfirmDialog::kProgressFile, {}),
                      std::back_inserter(pictures));
    AwaitDecoded(pictures);
    game.listingUndecoded = true;
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    game.listingUndecoded = false;
    ASSERT_NE(test::FindWidget<GameMenuBoard>(*app.GetWidgetManager()), nullptr);
    EXPECT_THAT(game.undecoded, testing::IsEmpty());
}

// The board's first frame costs what the next ones do: its build has decoded its pictures and made them ready
// to be drawn. The blurred backdrop of an opening dialog is made from that frame, and is no picture of a
// file; the pictures of the game's look, loaded at the start, get theirs where they are first drawn.
TEST_F(LevelFlow, ABoardsFirstFrameDecodesAndConvertsNoPicture) {
    auto& game = static_cast<HeldBackGame&>(app);
    for (const char* level :
         {"STUDY", "ESTATE_MAP", "TIN_CARS", "PLAYBILL", "FAIR_PICTURE", "CASTLE_TILES"}) {
        SCOPED_TRACE(level);
        app.GotoLevelMap();
        ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 1000));
        driver.Advance(100);
        game.watchedLevel = level;
        app.GotoLevel(level);
        Follow(level, [&] { return Shows<LoadingScreen>(); });
        EXPECT_THAT(game.loadedInFirstFrame, testing::IsEmpty());
        EXPECT_THAT(game.convertedInFirstFrame, testing::IsEmpty());
        game.convertedInFirstFrame.clear();
    }
}

TEST_F(LevelFlow, AfterALevelStartTheMapOpensWithNothingToDecode) {
    // The end of the last level leads to the map.
    Enter<BaseBoard>(app.GetLevelFactory().GetLevels().back().name);
    const std::vector<std::string> pictures = LevelMap::ListPictures(app.GetLevelFactory());
    // The pictures are decoded after the fonts.
    AwaitDecoded(pictures);
    auto& game = static_cast<HeldBackGame&>(app);
    game.listingUndecoded = true;
    app.GotoLevelMap();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 1000));
    game.listingUndecoded = false;
    EXPECT_THAT(game.undecoded, testing::IsEmpty());
}

TEST_F(LevelFlow, FromTheMainMenuTheMapAndTheLoadingScreenOpenWithNothingToDecode) {
    driver.FastForward(100);
    ASSERT_TRUE(Shows<QvMainMenu>());
    const std::vector<std::string> pictures = LevelMap::ListPictures(app.GetLevelFactory());
    AwaitDecoded(pictures);
    auto& game = static_cast<HeldBackGame&>(app);
    game.listingUndecoded = true;
    app.GotoLevelMap();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 1000));
    gate.Close();
    app.GotoLevel(app.GetLevelFactory().GetLevels().front().name);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LoadingScreen>(); }, 1000));
    driver.Advance(kFrameMs);
    game.listingUndecoded = false;
    gate.Open();
    EXPECT_THAT(game.undecoded, testing::IsEmpty());
}

TEST_F(LevelFlow, ABoardThatCannotBeBuiltLeadsFromTheLoadingScreenToTheMap) {
    app.GotoLevelMap();
    driver.Advance(100);
    app.GotoLevel("NO SUCH LEVEL");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LoadingScreen>(); }, 1000));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Shows<LevelMap>(); }, 5000));
    EXPECT_THAT(GameLog(), testing::HasSubstr("NO SUCH LEVEL"));
    EXPECT_TRUE(app.GetAwaitedLevel().empty());
}

TEST_F(LevelFlow, LeavingTheMenuWhileTheBoardIsBuiltDropsIt) {
    driver.FastForward(100);
    gate.Close();
    Press("BUTTON_PLAY");
    ASSERT_TRUE(AwaitHeldBuild());
    Press("BUTTON_MAP");
    driver.Advance(20);
    EXPECT_TRUE(Shows<LevelMap>());
    EXPECT_TRUE(app.GetAwaitedLevel().empty());
    EXPECT_TRUE(app.GetPreloader().GetLevelName().empty());
    gate.Open();
    driver.FastForward(3000);
    EXPECT_TRUE(Shows<LevelMap>()) << "a dropped board must not start";
    EXPECT_EQ(CountLevelEnds(), 0) << "a board that never showed has no level to end";
}

TEST_F(LevelFlow, QuittingWhileTheBoardIsBuiltAwaitsAndDropsIt) {
    driver.FastForward(100);
    const int built = gate.Built();
    gate.Close();
    Press("BUTTON_PLAY");
    ASSERT_TRUE(AwaitHeldBuild());
    Press("BUTTON_QUIT");
    ASSERT_TRUE(app.quitting);
    driver.Quit();
    EXPECT_FALSE(gate.IsHolding());
    EXPECT_EQ(gate.Built(), built + 1) << "the build was not awaited";
    EXPECT_EQ(CountLevelEnds(), 0);
}

TEST_F(LevelFlow, ASceneStartedAgainStaysForgottenWhenTheWindowClosesWhileItsBoardIsBuilt) {
    level = "STUDY_SHADOWS";
    auto& board = Enter<QvISpyBoard>(level);
    ASSERT_TRUE(test::ScenePlayer(driver, board).FindWhatIsListed());
    driver.PressKey(platform::kKeyReturn);
    driver.FastForward(1000);
    gate.Close();
    Press("BUTTON_RESTART");
    ASSERT_TRUE(AwaitHeldBuild());
    driver.Send({.type = platform::EventType::Close});
    ASSERT_TRUE(app.quitting);
    const std::string tail = "/" + app.FindLevel(level)->configPath;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Lark::GetAppDataFolder()))
        EXPECT_FALSE(entry.path().generic_string().ends_with(tail)) << entry.path() << " keeps the old play";

    driver.Relaunch(static_cast<HeldBackGame&>(app));
    driver.FastForward(500);
    Open(level);
    EXPECT_TRUE(Current<QvISpyBoard>().IsStoryDialogRunning()) << "the level starts from its opening story";
}

}  // namespace

TEST_F(Play, ALevelChosenOnTheMapLeadsBackToTheMapOnceWon) {
    // The trick in the parlour is done already; the player does it again from the map.
    const std::string name = "PARLOUR_WORDS";
    app.GetProfile().SetLevelCompleted(name);
    driver.FastForward(100);
    Press("BUTTON_MAP");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 1000));
    driver.Advance(100);
    // The road runs along rows of nine stops, to and fro.
    const std::vector<std::string> levels = test::SampleLevels();
    const auto index = static_cast<int>(std::ranges::find(levels, name) - levels.begin());
    const int row = index / 9;
    const int column = row % 2 == 0 ? index % 9 : 8 - index % 9;
    driver.Click({112 + 100 * column, 186 + 98 * row});
    level = name;
    ASSERT_TRUE(AwaitBoard());
    ASSERT_EQ(app.GetCurrentLevelName(), name);
    ReadOn();
    WinParlourWords();
    LeaveWon();
    EXPECT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000))
        << "went on to " << app.GetTargetLevelName();
    EXPECT_FALSE(app.IsJournalOpen());
}

TEST_F(Play, BetweenTwoLevelsTheJournalOpensOnTheEntryOfTheLevelJustWon) {
    // The book holds an entry from further on already, as it does for a player who plays the story again.
    app.GetProfile().SetLevelCompleted("CELLAR_DOG");
    for (const char* name : {"STUDY_LETTER", "ESTATE_MAP", "GARDEN_PARROTS"}) {
        SCOPED_TRACE(name);
        Enter<BaseBoard>(name);
        (this->*Solutions().at(name))();
        const QvJournal* journal = nullptr;
        for (int rounds = 0; rounds < 300 && !(journal = dynamic_cast<QvJournal*>(app.GetOverlay()));
             ++rounds) {
            if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
                driver.Click(kCorner);
            } else if (const auto* button = FindButtonSaying("BUTTON_CONTINUE")) {
                Click(*button);
            }
            driver.Advance(100);
        }
        ASSERT_NE(journal, nullptr);
        EXPECT_EQ(journal->GetPageText(), app.GetTexts().GetText(std::string("JOURNAL_") + name));
        EXPECT_TRUE(journal->FindControl("previous")->visible) << "the earlier entries stay in the book";
        Snap(name);
        AwaitLevelStart(app.GetCurrentScreen());
    }
}

/// The developer's map opens at the start, with every level open.
class DeveloperMap : public Play {
protected:
    DeveloperMap() : Play(&LaunchAsDeveloper) {}

    static Tallis2App& LaunchAsDeveloper(test::AppDriver& driver) {
        driver.arguments = " -nologo -developer";
        driver.hasAudio = false;
        return driver.Launch<Tallis2App>();
    }

    /// Waits for the map, and enters the level of the stop named.
    void ChooseOnTheMap(const char* name) {
        ASSERT_TRUE(
            driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
        driver.Advance(100);
        driver.Click(test::StopOnTheMap(name));
        level = name;
        ASSERT_TRUE(AwaitBoard());
        ASSERT_EQ(app.GetCurrentLevelName(), name);
    }
};

TEST_F(DeveloperMap, NamesAStopOnlyUnderThePointerAndOtherwiseTheNextToPlay) {
    LevelMap* map = nullptr;
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return (map = dynamic_cast<LevelMap*>(app.GetCurrentScreen())); }, 1000));
    driver.Advance(100);
    const std::string next = app.GetTexts().GetText("MAP_NEXT") + " ";
    EXPECT_TRUE(map->GetCaptionText().starts_with(next)) << map->GetCaptionText();
    driver.MoveMouse({412, 186});  // the fourth stop, open to the developer
    driver.Advance(50);
    const std::string fourth = test::SampleLevels().at(3);
    EXPECT_TRUE(map->GetCaptionText().starts_with(fourth + ", ")) << map->GetCaptionText();
    driver.MoveMouse({40, 120});  // off the road
    driver.Advance(50);
    EXPECT_TRUE(map->GetCaptionText().starts_with(next)) << map->GetCaptionText();
}

TEST_F(Play, TheMapNamesTheStopUnderThePointerAndTellsALockedOne) {
    driver.FastForward(100);
    Press("BUTTON_MAP");
    LevelMap* map = nullptr;
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return (map = dynamic_cast<LevelMap*>(app.GetCurrentScreen())); }, 1000));
    driver.Advance(100);
    const std::string first = app.GetLevelTexts().GetText(test::SampleLevels().front());
    const std::string next = app.GetTexts().GetText("MAP_NEXT") + " " + first;
    EXPECT_EQ(map->GetCaptionText(), next) << "before the pointer is on any stop";
    for (const auto& [at, says] :
         {std::pair{Lark::Point{112, 186}, first},                        // the first stop
          {Lark::Point{412, 186}, app.GetTexts().GetText("MAP_LOCKED")},  // the fourth
          {Lark::Point{40, 120}, next}}) {                                // off the road
        driver.MoveMouse(at);
        driver.Advance(50);
        EXPECT_EQ(map->GetCaptionText(), says) << at.x << ", " << at.y;
    }
    Snap("map");
}

// The boards end in different ways: a trick asks whether to do it again, the illusions close with their
// own question, a scene waits for its continue button. Whichever, the map shows the level done.
TEST_F(DeveloperMap, ALevelWonFromTheMapShowsDoneOnTheMap) {
    for (const char* name : {"THEATRE_CABINETS", "PARLOUR_ILLUSIONS", "STAGE_PROPS", "FINALE"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(ChooseOnTheMap(name));
        ReadOn();
        (this->*Solutions().at(name))();
        LeaveWon();
        LevelMap* map = nullptr;
        ASSERT_TRUE(driver.AdvanceUntil(
            [&] { return (map = dynamic_cast<LevelMap*>(app.GetCurrentScreen())); }, 5000))
            << "went on to " << app.GetTargetLevelName();
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(name));
        EXPECT_TRUE(map->IsStopDone(name)) << "the stop is drawn as a level still to play";
        Snap(std::string("map after ") + name);
    }
}

// Once the cabinets have shown the thing that the player thought of, the trick is done: a player who leaves
// by the menu then, without clicking the seer's last words away, finds its stop done on the map.
TEST_F(DeveloperMap, ATrickLeftByTheMenuOnceItsSecretIsShownStaysDone) {
    const std::string name = "THEATRE_CABINETS";
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
    driver.Advance(100);
    driver.Click(test::StopOnTheMap(name));
    level = name;
    ASSERT_TRUE(AwaitBoard());
    ReadOn();
    FollowItem("teapot");
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    Press("BUTTON_MAP");
    driver.FastForward(1000);
    Press("BUTTON_OK");
    LevelMap* map = nullptr;
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return (map = dynamic_cast<LevelMap*>(app.GetCurrentScreen())); }, 5000));
    EXPECT_TRUE(map->IsStopDone(name));
}

// A player clicks on through the win and the closing words at a steady pace, and the last click or two of
// the habit come after the map has opened, on the same spot: they choose nothing, whichever board it was.
TEST_F(DeveloperMap, ClicksThroughTheEndOfALevelChooseNothingOnTheMapThatFollows) {
    constexpr int kPaceMs = 250;
    constexpr Lark::Point kMiddle{512, 384};  // a stop of the map lies there
    // A word board, a trick, a search, a puzzle and a close-up: each ends in its own way.
    for (const char* name : {"SPELL_BOOK", "THEATRE_CABINETS", "STUDY_SHADOWS", "TORCHES", "ATTIC_LOCKS"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(app.GetProfile().IsLevelCompleted(name));
        ASSERT_NO_FATAL_FAILURE(ChooseOnTheMap(name));
        ReadOn();
        (this->*Solutions().at(name))();
        Lark::Point spot = kMiddle;
        for (int rounds = 0; rounds < 200 && !HasLeftLevel(); ++rounds) {
            const Lark::Widget* button =
                app.GetCurrentBoard() && !app.GetCurrentBoard()->IsStoryOrTutorialShowing()
                    ? FindButtonSaying("BUTTON_CONTINUE")
                    : nullptr;
            spot = button ? test::MiddleOf(*button) : kMiddle;
            driver.Click(spot);
            driver.Advance(kPaceMs);
        }
        ASSERT_TRUE(HasLeftLevel());
        for (int more = 0; more < 6; ++more) {
            driver.Click(spot);
            driver.Advance(kPaceMs);
        }
        ASSERT_TRUE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()))
            << "went on to " << app.GetTargetLevelName() << " (clicked at " << spot.x << ", " << spot.y
            << ")";
        EXPECT_EQ(app.GetAwaitedLevel(), "");
        EXPECT_FALSE(app.IsJournalOpen());
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(name));
        Snap(std::string("map after ") + name);
    }
}

namespace {

/// The pixels round a stop that a player reads as green, out to half the way to the next stop.
int GreenAround(const ImageLib::Image& frame, Lark::Point stop) {
    constexpr int kRadius = 45;
    int green = 0;
    for (int y = stop.y - kRadius; y <= stop.y + kRadius; ++y) {
        for (int x = stop.x - kRadius; x <= stop.x + kRadius; ++x) {
            if ((x - stop.x) * (x - stop.x) + (y - stop.y) * (y - stop.y) > kRadius * kRadius) continue;
            const uint32_t pixel = frame.pixels[y * frame.width + x];
            const int red = static_cast<int>((pixel >> 16) & 0xFF);
            const int blue = static_cast<int>(pixel & 0xFF);
            if (static_cast<int>((pixel >> 8) & 0xFF) >= std::max(red, blue) + 20) ++green;
        }
    }
    return green;
}

}  // namespace

// A done stop is told from one still to play by the same green, as plainly at every stop: no picture on a
// medallion hides it.
TEST_F(DeveloperMap, EveryDoneStopShowsItsGreenAsPlainlyAsTheOthers) {
    const std::vector<std::string> levels = test::SampleLevels();
    const auto frameOfTheMap = [&] {
        app.GotoLevelMap();
        EXPECT_TRUE(
            driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
        driver.MoveMouse({40, 120});  // off the road
        driver.Advance(200);
        return driver.Frame();
    };
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 5000));
    const ImageLib::Image open = frameOfTheMap();
    Snap("none done");
    for (const std::string& name : levels) app.GetProfile().SetLevelCompleted(name);
    const ImageLib::Image done = frameOfTheMap();
    Snap("all done");
    std::map<std::string, int> gained;
    int plainest = 0;
    for (const std::string& name : levels) {
        const Lark::Point stop = test::StopOnTheMap(name);
        gained[name] = GreenAround(done, stop) - GreenAround(open, stop);
        plainest = std::max(plainest, gained[name]);
    }
    // A ring of green some 6 px wide round the widest picture, of 52 px, reads at a glance: about 1000 px.
    constexpr int kAtAGlance = 1000;
    for (const auto& [name, green] : gained) {
        EXPECT_GE(green, kAtAGlance) << name << ": its done stop shows too little green";
        EXPECT_GE(green * 2, plainest)
            << name << ": its done stop shows " << green << " px of green, the plainest " << plainest;
    }
}
