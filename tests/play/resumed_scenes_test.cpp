// Scenes left half done, by the menu or by closing the window, and taken up again when the game starts anew.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "hidden_object_boards/earlier/earlier_board.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "hidden_object_boards/panel/interface_elements.h"
#include "ispy/sublocations/sub_location.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "play/dial_lock.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/level_record.h"

namespace {

using test::PointOn;
using test::ScenePlayer;
constexpr int kFlight = ScenePlayer::kFlight;

/// What the player can tell of a scene: what is found, what shows, what is carried, what is left.
struct SceneState {
    std::vector<std::string> found;
    std::vector<std::string> shown;
    std::vector<std::string> items;
    std::string held;
    std::string flags;
    int remaining = -1;
    std::vector<std::string> slots;  ///< Of a find list of slots, with the veiled ones marked.

    bool operator==(const SceneState&) const = default;
};

void PrintTo(const SceneState& state, std::ostream* out) {
    const auto list = [&](const char* title, const std::vector<std::string>& names) {
        *out << title << ":";
        for (const std::string& name : names) *out << " " << name;
        *out << "\n";
    };
    list("found", state.found);
    list("shown", state.shown);
    list("items", state.items);
    list("slots", state.slots);
    *out << "held: " << state.held << "\nflags: " << state.flags << "\nremaining: " << state.remaining;
}

SceneState Observe(const ISpyBaseBoard& board) {
    SceneState state;
    const ispy::Level& scene = board.GetScene();
    for (const ispy::Object* object : scene.GetObjects()) {
        if (object->found) state.found.push_back(object->name);
    }
    for (const auto& layer : scene.GetLayers()) {
        if (layer->visible) state.shown.push_back(layer->GetName());
    }
    const ispy::Interface& controller = board.GetController();
    if (controller.inventory) {
        for (const ispy::Object* item : controller.inventory->ListItems()) state.items.push_back(item->name);
        if (const ispy::Object* held = controller.inventory->GetHeldItem()) state.held = held->name;
    }
    state.flags = scene.flags.ToText();
    if (controller.taskList) state.remaining = controller.taskList->CountRemaining();
    if (const auto* earlier = dynamic_cast<const EarlierISpyBoard*>(&board)) {
        const ISpyObjectShower& list = earlier->GetFindList();
        for (int slot = 0; slot < list.GetSlotCount(); ++slot) {
            const ispy::Object* object = list.GetObject(slot);
            state.slots.push_back((object ? object->name : "-") + (list.IsLocked(slot) ? " (veiled)" : ""));
        }
    }
    return state;
}

enum class Leaving { ByMainMenu, ByTheMap, ByClosingTheWindow };

}  // namespace

class Resume : public Play {
protected:
    /// Where the level keeps what the player made of it, if it does.
    std::filesystem::path ProgressFile() const {
        const std::string tail = "/" + app.FindLevel(level)->configPath;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Lark::GetAppDataFolder())) {
            if (entry.path().generic_string().ends_with(tail)) return entry.path();
        }
        return {};
    }
    bool HasProgress() const { return !ProgressFile().empty(); }

    /// Finds some of STUDY_SHADOWS's list, leaves by the menu and starts again; the file that keeps it.
    std::filesystem::path LeaveAListHalfDone() {
        level = "STUDY_SHADOWS";
        Enter<QvISpyBoard>(level);
        FindSomeOfTheListed();
        LeaveAndComeBack(Leaving::ByMainMenu);
        return ProgressFile();
    }
    template <class Screen>
    bool AwaitScreen() {
        return driver.AdvanceUntil([&] { return dynamic_cast<Screen*>(app.GetCurrentScreen()) != nullptr; });
    }
    /// Leaves the level as the player would, ends the program, and starts it again.
    void LeaveAndComeBack(Leaving how) {
        if (how == Leaving::ByClosingTheWindow) {
            driver.Send({.type = platform::EventType::Close});
        } else {
            driver.PressKey(platform::kKeyReturn);
            driver.FastForward(1000);
            if (how == Leaving::ByTheMap) {
                Press("BUTTON_MAP");
                driver.FastForward(1000);
                Press("BUTTON_OK");
                ASSERT_TRUE(AwaitScreen<LevelMap>());
            }
            Press("BUTTON_MAIN_MENU");
            ASSERT_TRUE(AwaitScreen<QvMainMenu>());
            Press("BUTTON_QUIT");
        }
        ASSERT_TRUE(app.quitting);
        driver.Relaunch(app);
        driver.FastForward(500);
    }

    /// Opens the level again, and expects it to go on at once, as it was left.
    template <class Board>
    Board& ComeBackTo(const SceneState& left) {
        const Lark::WarningCapture warnings;
        Open(level);
        EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
        auto& board = Current<Board>();
        EXPECT_FALSE(board.IsStoryDialogRunning()) << "the opening story was seen already";
        EXPECT_EQ(Observe(board), left);
        if constexpr (std::is_base_of_v<QvISpyBoard, Board>) {
            EXPECT_EQ(board.sphere.counter.GetShownCount(),
                      std::to_string(board.taskPanel->total - left.remaining))
                << "the sphere tells how far the player has come";
        }
        ReadOn();
        return board;
    }

    /// Plays a part, leaves and comes back to go on from there.
    template <class Board>
    Board& PlayLeaveAndResume(Leaving how, const std::function<void()>& part) {
        part();
        const SceneState left = Observe(Current<Board>());
        const std::string visit = std::to_string(++visits);
        Snap("left" + visit);
        LeaveAndComeBack(how);
        EXPECT_TRUE(HasProgress());
        Board& board = ComeBackTo<Board>(left);
        Snap("resumed" + visit);
        return board;
    }

    int visits = 0;  ///< Of the level, after the first.

    /// Leaves half-way and comes back, then wins the level and expects its progress to be gone.
    template <class Board>
    void ResumeAndWin(Leaving how, const std::function<void()>& halfWay, const std::function<void()>& rest) {
        const Lark::WarningCapture warnings;
        Enter<Board>(level);
        PlayLeaveAndResume<Board>(how, halfWay);
        if (HasFailure()) return;
        rest();
        LeaveWon();
        EXPECT_FALSE(HasProgress()) << "a completed level keeps no progress";
        EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    }

    /// One thing of each of the first two tasks on the list, so that a task of several things is left in
    /// part.
    void FindSomeOfTheListed() {
        auto& board = Current<QvISpyBoard>();
        std::vector<const ispy::Object*> picked;
        for (int cell = 0; cell < board.taskPanel->GetCellCount() && picked.size() < 2; ++cell) {
            const auto* task = board.taskPanel->GetCellTask(cell);
            if (task && task->kind == ispy::TaskKind::Clicker && !task->objects.empty())
                picked.push_back(task->objects.front());
        }
        ASSERT_EQ(picked.size(), 2U);
        for (const ispy::Object* object : picked) driver.Click(PointOn(board.GetController(), *object));
        driver.FastForward(kFlight);
        EXPECT_TRUE(std::ranges::all_of(picked, &ispy::Object::found));
    }
    /// Finds what the list asks for until nothing is left, reading on through what the scene has to say.
    void FindAllThatIsListed() {
        for (int round = 0; round < 5 && !Current<BaseBoard>().IsLevelCompleted(); ++round) {
            ScenePlayer(driver, Current<QvISpyBoard>()).FindAll();
            ReadOn();
        }
    }
    /// Turns the dials of the open close-up until they agree, and not one turn more.
    void SolveDialLock(QvISpyBoard& board) {
        const ScenePlayer player(driver, board);
        DialLock::TurnUntilTheyAgree(board.GetScene(), [&](const std::string& dial) {
            player.ClickOn(player.Named(dial.c_str()));
            driver.FastForward(150);
        });
    }
    /// The earlier scenes list their finds in slots. Clicks at most so many things.
    void FindInSlots(int rounds, int most = 100) {
        const auto& board = Current<EarlierISpyBoard>();
        for (int round = 0; round < rounds && !board.GetFindList().IsEverythingFound(); ++round) {
            for (int slot = 0; slot < board.GetFindList().GetSlotCount() && most > 0; ++slot) {
                if (const ispy::Object* object = board.GetFindList().GetObject(slot)) {
                    driver.Click(PointOn(board.GetController(), *object));
                    --most;
                }
            }
            driver.FastForward(3500);
        }
    }
};

// ---- Scenes of every kind, left half done

/// A scene, and the way in which the player leaves it.
using LeftScene = std::tuple<const char*, Leaving>;
const auto kEitherWay = testing::Values(Leaving::ByMainMenu, Leaving::ByClosingTheWindow);

std::string NameOfWay(const testing::TestParamInfo<Leaving>& info) {
    return info.param == Leaving::ByMainMenu ? "ByMainMenu" : "ByClosingTheWindow";
}
std::string NameOf(const testing::TestParamInfo<LeftScene>& info) {
    return std::get<0>(info.param) + NameOfWay({std::get<1>(info.param), info.index});
}

class ResumeListed : public Resume, public testing::WithParamInterface<LeftScene> {};

TEST_P(ResumeListed, GoesOnFromTheFinds) {
    level = std::get<0>(GetParam());
    ResumeAndWin<QvISpyBoard>(
        std::get<1>(GetParam()), [&] { FindSomeOfTheListed(); }, [&] { FindAllThatIsListed(); });
}

INSTANTIATE_TEST_SUITE_P(Scenes, ResumeListed,
                         testing::Combine(testing::Values("STUDY_SHADOWS", "CELLAR_DARK", "ATTIC_MIST",
                                                          "ATTIC", "DOWNSTAIRS"),
                                          kEitherWay),
                         NameOf);

class ResumeSlotted : public Resume, public testing::WithParamInterface<LeftScene> {};

TEST_P(ResumeSlotted, GoesOnFromTheFinds) {
    level = std::get<0>(GetParam());
    ResumeAndWin<EarlierISpyBoard>(
        std::get<1>(GetParam()),
        [&] {
            FindInSlots(1, 3);
            // The slots now show things out of the scene's order; on a board of riddles the last is unveiled.
            const ISpyObjectShower& list = Current<EarlierISpyBoard>().GetFindList();
            int last = list.GetSlotCount() - 1;
            while (last > 0 && !list.GetObject(last)) --last;
            driver.Click(CenterOf(list.GetSlotRect(last)));
            driver.FastForward(500);
        },
        [&] { FindInSlots(4); });
}

INSTANTIATE_TEST_SUITE_P(EarlierScenes, ResumeSlotted,
                         testing::Combine(testing::Values("LARDER_LIST", "ATTIC_SHADOWS", "ATTIC_ECHOES",
                                                          "STUDY_RIDDLES"),
                                          kEitherWay),
                         NameOf);

TEST_F(Resume, ASceneLeftForTheMapGoesOn) {
    level = "STUDY_SHADOWS";
    ResumeAndWin<QvISpyBoard>(
        Leaving::ByTheMap, [&] { FindSomeOfTheListed(); }, [&] { FindAllThatIsListed(); });
}

TEST_F(Resume, ASlotWhoseFindIsOnItsWayShowsTheNext) {
    level = "LARDER_LIST";
    const Lark::WarningCapture warnings;
    Enter<EarlierISpyBoard>(level);
    const auto list = [&]() -> const ISpyObjectShower& { return Current<EarlierISpyBoard>().GetFindList(); };
    const std::string clicked = list().GetObject(2)->name;
    const std::string besideIt = list().GetObject(3)->name;
    driver.Click(PointOn(Current<EarlierISpyBoard>().GetController(), *list().GetObject(2)));
    driver.FastForward(100);
    ASSERT_EQ(list().GetObject(2)->name, clicked) << "the find is still on its way";
    LeaveAndComeBack(Leaving::ByClosingTheWindow);
    Open(level);
    auto& board = Current<EarlierISpyBoard>();
    EXPECT_TRUE(board.GetScene().FindObject(clicked)->found);
    ASSERT_NE(list().GetObject(2), nullptr);
    EXPECT_NE(list().GetObject(2)->name, clicked);
    EXPECT_EQ(list().GetObject(3)->name, besideIt);
    FindInSlots(6);
    LeaveWon();
    EXPECT_FALSE(HasProgress());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

TEST_F(Resume, AnItemInHandAndAnOpenedTrunkStayAsTheyWere) {
    level = "STUDY";
    const Lark::WarningCapture warnings;
    auto* board = &Enter<QvISpyBoard>(level);
    const auto named = [&](const char* name) -> ispy::Object& { return *board->GetScene().FindObject(name); };
    const auto player = [&] { return ScenePlayer(driver, *board); };

    board = &PlayLeaveAndResume<QvISpyBoard>(Leaving::ByClosingTheWindow, [&] {
        player().ClickOn(named("key"));
        driver.FastForward(1300);
        ReadOn();
        player().FindAll();
        Click(*board->inventory->GetTab());
        driver.Click({300, 714});
        ASSERT_EQ(board->inventory->GetHeldItem(), &named("key"));
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(board->inventory->GetTab()->IsSelected()) << "the satchel is open, with the key in hand";
    EXPECT_EQ(board->GetController().countedFinds.size(),
              0U + board->taskPanel->total - board->taskPanel->CountRemaining());

    board = &PlayLeaveAndResume<QvISpyBoard>(Leaving::ByMainMenu, [&] {
        player().ClickOn(named("lock"));
        driver.FastForward(2000);
        ASSERT_NE(board->GetController().TopSubLocation(), nullptr) << "the key opens the trunk";
        player().ClickOn(named("scarf"));
        driver.FastForward(700);
        Click(*board->FindPanelButton(kCloseId));
        driver.FastForward(2000);
    });
    ASSERT_FALSE(HasFailure());

    player().ClickOn(named("lock"));
    driver.FastForward(2000);
    player().FindAll();
    LeaveWon();
    EXPECT_FALSE(HasProgress());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

class ResumePairs : public Resume, public testing::WithParamInterface<Leaving> {};

TEST_P(ResumePairs, GoOnAfterTheTutorialsPair) {
    level = "ATTIC_PAIRS";
    ResumeAndWin<QvISpyBoard>(
        GetParam(),
        [&] {
            const ScenePlayer player(driver, Current<QvISpyBoard>());
            player.ClickOn(player.Named("dove"));
            player.ClickOn(player.Named("bat"));
            driver.FastForward(kFlight);
            ASSERT_TRUE(player.Named("dove").found && player.Named("bat").found);
        },
        [&] { FindAllThatIsListed(); });
}

INSTANTIATE_TEST_SUITE_P(EitherWay, ResumePairs, kEitherWay, NameOfWay);

TEST_F(Resume, AMiniSceneKeepsWhatIsInPlace) {
    level = "STAGE_PROPS";
    const auto drag = [&](const char* name, Lark::Point to) {
        auto& board = Current<QvMiniIspyBoard>();
        driver.Drag(PointOn(board.GetController(), *board.GetScene().FindObject(name)), to);
        driver.FastForward(3000);
    };
    ResumeAndWin<QvMiniIspyBoard>(
        Leaving::ByMainMenu,
        [&] {
            drag("rabbit", {505, 395});
        },
        [&] {
            drag("top_hat", {360, 390});
            drag("magic_wand", {655, 395});
        });
}

TEST_F(Resume, WhatIsHeldInADragGoesBackToItsPlace) {
    level = "STAGE_PROPS";
    auto* board = &Enter<QvMiniIspyBoard>(level);
    const auto rabbit = [&]() -> const ispy::Layer& {
        return *board->GetScene().FindObject("rabbit")->GetCurrentLayer();
    };
    const Lark::PointF start = rabbit().position;
    const Lark::Point from = PointOn(board->GetController(), *board->GetScene().FindObject("rabbit"));
    driver.Press(from);
    driver.MoveMouse(from + Lark::Point{60, -40});
    driver.MoveMouse(from + Lark::Point{120, -80});
    ASSERT_FALSE(rabbit().visible) << "the rabbit is in hand";
    LeaveAndComeBack(Leaving::ByClosingTheWindow);
    Open(level);
    board = &Current<QvMiniIspyBoard>();
    EXPECT_FALSE(board->IsStoryDialogRunning());
    EXPECT_TRUE(rabbit().visible);
    EXPECT_EQ(rabbit().position, start);
}

TEST_F(Resume, APaneOnItsWayCountsAsPlaced) {
    level = "FINALE";
    const Lark::WarningCapture warnings;
    const auto placePanes = [&](size_t count) {
        auto& board = Current<QvMiniIspyBoard>();
        for (const char* name : {"pane0", "pane1", "pane2", "pane3"}) {
            const ispy::Object& pane = *board.GetScene().FindObject(name);
            if (count == 0) break;
            if (pane.found) continue;
            driver.Drag(PointOn(board.GetController(), pane), CenterOf(pane.drag->dropArea));
            driver.FastForward(100);
            --count;
        }
    };
    Enter<QvMiniIspyBoard>(level);
    placePanes(2);
    ASSERT_GT(Current<QvMiniIspyBoard>().GetController().CountFoundEffects(), 0) << "a pane is on its way";
    LeaveAndComeBack(Leaving::ByClosingTheWindow);
    Open(level);
    auto& board = Current<QvMiniIspyBoard>();
    EXPECT_FALSE(board.IsStoryDialogRunning());
    EXPECT_THAT(Observe(board).found, testing::ElementsAre("pane0", "pane1"));
    EXPECT_EQ(board.taskPanel->CountRemaining(), 2);
    Snap("resumed");

    placePanes(2);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    ReadOn();
    LeaveWon();
    EXPECT_FALSE(HasProgress());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

/// A close-up that holds a puzzle of its own, the thing that opens it, and the flag that its solving raises.
struct PuzzleCloseUp {
    const char* closeUp;
    const char* gate;
    const char* solvedFlag;
};

class ResumeSolved : public Resume,
                     public testing::WithParamInterface<std::tuple<PuzzleCloseUp, PuzzleCloseUp, Leaving>> {};

TEST_P(ResumeSolved, StaysSolved) {
    level = "ATTIC_LOCKS";
    // References, not structured bindings, which some compilers refuse to capture in a lambda.
    const PuzzleCloseUp& first = std::get<0>(GetParam());
    const PuzzleCloseUp& second = std::get<1>(GetParam());
    const Leaving leaving = std::get<2>(GetParam());
    const auto solve = [&](const PuzzleCloseUp& puzzle) {
        auto& board = Current<QvMiniIspyBoard>();
        driver.Click(PointOn(board.GetController(), *board.GetScene().FindObject(puzzle.gate)));
        driver.FastForward(1500);
        ASSERT_TRUE(board.GetScene().flags.HasFlag(std::string("[sublocation_") + puzzle.closeUp + "]"));
        const Lark::Widget& skip = *board.skipButton;
        ASSERT_TRUE(driver.AdvanceUntil([&] { return skip.visible && !skip.disabled; }, 45'000));
        Click(skip);
        driver.FastForward(1500);
        ASSERT_TRUE(board.GetScene().flags.HasFlag(puzzle.solvedFlag));
    };
    ResumeAndWin<QvMiniIspyBoard>(
        leaving, [&] { solve(first); },
        [&] {
            auto& board = Current<QvMiniIspyBoard>();
            driver.Click(PointOn(board.GetController(), *board.GetScene().FindObject(first.gate)));
            driver.FastForward(1500);
            EXPECT_FALSE(board.GetScene().flags.HasFlag(std::string("[sublocation_") + first.closeUp + "]"))
                << "a solved close-up does not open again";
            solve(second);
        });
}

constexpr PuzzleCloseUp kCars{"cars", "toy_box", "car_free"};
constexpr PuzzleCloseUp kWires{"wires", "fuse_box", "light_on"};
INSTANTIATE_TEST_SUITE_P(CloseUps, ResumeSolved,
                         testing::Values(std::tuple(kCars, kWires, Leaving::ByClosingTheWindow),
                                         std::tuple(kWires, kCars, Leaving::ByMainMenu)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).closeUp) + "First" +
                                    NameOfWay({std::get<2>(info.param), info.index});
                         });

class ResumeDialLock : public Resume, public testing::WithParamInterface<Leaving> {};

TEST_P(ResumeDialLock, LeftHalfTurnedShowsTheSameNumbers) {
    level = "CELLAR_RIDDLES";
    const Lark::WarningCapture warnings;
    auto* board = &Enter<QvISpyBoard>(level);
    const auto player = [&] { return ScenePlayer(driver, *board); };
    const auto turnDial = [&](size_t dial) {
        player().ClickOn(player().Named(("dial" + std::to_string(dial)).c_str()));
        driver.FastForward(150);
    };
    std::array<int, 8> before{};
    board = &PlayLeaveAndResume<QvISpyBoard>(GetParam(), [&] {
        player().ClickOn(player().Named("web"));
        driver.FastForward(100);
        player().FindAll();
        player().ClickOn(player().Named("dial_lock"));
        driver.FastForward(1500);
        ASSERT_NE(board->GetController().TopSubLocation(), nullptr);
        turnDial(3);
        turnDial(5);
        driver.FastForward(500);
        before = DialLock::Read(board->GetScene());
    });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(board->GetScene().FindLayer("web"), nullptr) << "the cobweb stays torn away";
    EXPECT_EQ(board->GetController().TopSubLocation(), nullptr) << "close-ups open again when asked";
    EXPECT_EQ(DialLock::Read(board->GetScene()), before);

    player().ClickOn(player().Named("dial_lock"));
    driver.FastForward(1500);
    ASSERT_NE(board->GetController().TopSubLocation(), nullptr);
    SolveDialLock(*board);
    driver.FastForward(2500);
    EXPECT_EQ(board->GetController().TopSubLocation(), nullptr) << "the agreeing dials open the door";
    LeaveWon();
    EXPECT_FALSE(HasProgress());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EitherWay, ResumeDialLock, kEitherWay, NameOfWay);

TEST_F(Resume, ADialLockSolvedJustBeforeLeavingStillOpensTheDoor) {
    level = "CELLAR_RIDDLES";
    const Lark::WarningCapture warnings;
    auto* board = &Enter<QvISpyBoard>(level);
    const ScenePlayer player(driver, *board);
    player.ClickOn(player.Named("web"));
    driver.FastForward(100);
    player.FindAll();
    player.ClickOn(player.Named("dial_lock"));
    driver.FastForward(1500);
    ASSERT_NE(board->GetController().TopSubLocation(), nullptr);
    SolveDialLock(*board);
    // The door opens a moment after the dials agree; the player is gone before.
    ASSERT_EQ(board->taskPanel->CountRemaining(), 1);
    LeaveAndComeBack(Leaving::ByClosingTheWindow);
    Open(level);
    board = &Current<QvISpyBoard>();
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board->taskPanel->CountRemaining() == 0; }, 5000))
        << "the dials that agreed open the door";
    driver.FastForward(100);
    const auto* dials = dynamic_cast<const ispy::Level*>(board->GetScene().FindSubLocation("dials"));
    ASSERT_NE(dials, nullptr);
    EXPECT_THAT(dials->GetPendingTimers(), testing::IsEmpty())
        << "what the agreeing dials set off once is not set off again";
    LeaveWon();
    EXPECT_FALSE(HasProgress());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

// ---- Progress that does not fit

struct Spoiling {
    const char* name;
    std::string (*spoil)(const std::string& saved);
};

void PrintTo(const Spoiling& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

std::string Inserted(const std::string& saved, const std::string& element) {
    const size_t end = saved.rfind("</Progress>");
    return end == std::string::npos ? saved : saved.substr(0, end) + element + saved.substr(end);
}

class DamagedProgress : public Resume, public testing::WithParamInterface<Spoiling> {};

TEST_P(DamagedProgress, IsSetAsideAndTheLevelStartsAfresh) {
    const std::filesystem::path progress = LeaveAListHalfDone();
    ASSERT_FALSE(progress.empty());
    const auto read = [](const std::filesystem::path& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    };
    const std::string spoilt = GetParam().spoil(read(progress));
    std::ofstream(progress, std::ios::binary | std::ios::trunc) << spoilt;
    app.FinishSavingProfile();
    std::map<std::filesystem::path, std::string> playerFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Lark::GetAppDataFolder())) {
        // The statistics go on counting the level's starts.
        const bool kept = entry.is_regular_file() && entry.path() != progress &&
                          entry.path().filename() != "statistics.xml";
        if (kept) playerFiles[entry.path()] = read(entry.path());
    }

    const Lark::WarningCapture warnings;
    Open(level);
    auto& board = Current<QvISpyBoard>();
    EXPECT_TRUE(board.IsStoryDialogRunning()) << "the level starts from its opening story";
    ReadOn();
    EXPECT_THAT(Observe(board).found, testing::IsEmpty());
    EXPECT_TRUE(warnings.Mentions(progress.string())) << testing::PrintToString(warnings.Lines());
    EXPECT_FALSE(std::filesystem::exists(progress));
    EXPECT_EQ(read(progress.string() + ".damaged"), spoilt) << "the player's file is kept aside";
    for (const auto& [path, bytes] : playerFiles) EXPECT_EQ(read(path), bytes) << path;

    ScenePlayer(driver, board).FindAll();
    LeaveWon();
}

INSTANTIATE_TEST_SUITE_P(
    Spoilings, DamagedProgress,
    testing::Values(
        Spoiling{"CutShort", [](const std::string& saved) { return saved.substr(0, saved.size() / 2); }},
        Spoiling{"Garbled",
                 [](const std::string& saved) {
                     return saved.substr(0, 60) + "\x01<<&\x7f\"" + saved.substr(66);
                 }},
        Spoiling{"Empty", [](const std::string&) { return std::string(); }},
        Spoiling{"OfAnotherVersion",
                 [](const std::string& saved) {
                     const size_t stamp = saved.find("stamp=\"") + 7;
                     return saved.substr(0, stamp) + "0123456789abcdef" + saved.substr(stamp + 16);
                 }},
        Spoiling{"NamingNoPage",
                 [](const std::string& saved) {
                     const size_t root = saved.find("<Progress ") + 10;
                     return saved.substr(0, root) + "page=\"3\" " + saved.substr(root);
                 }},
        Spoiling{"FindingAThingTwice",
                 [](const std::string& saved) {
                     const size_t find = saved.find("<Found ");
                     const size_t end = saved.find('\n', find) + 1;
                     return saved.substr(0, end) + saved.substr(find, end - find) + saved.substr(end);
                 }},
        Spoiling{"ShowingATaskInTwoCells",
                 [](const std::string& saved) {
                     const size_t cell = saved.find("<Cell task=\"");
                     const size_t end = saved.find('\n', cell) + 1;
                     return saved.substr(0, end) + saved.substr(cell, end - cell) + saved.substr(end);
                 }},
        Spoiling{"NamingAPartTwice",
                 [](const std::string& saved) {
                     // The second time with only one of its layers, as if the others were gone.
                     const size_t name = saved.find("<Layer name=\"") + 13;
                     const std::string layer = saved.substr(name, saved.find('"', name) - name);
                     return Inserted(saved, "<Part name=\"\"><Layer name=\"" + layer + "\"/></Part>");
                 }},
        Spoiling{"NamingNoTask",
                 [](const std::string& saved) { return Inserted(saved, "<Cell task=\"nonesuch\"/>"); }},
        Spoiling{"NamingNoLayer",
                 [](const std::string& saved) {
                     return Inserted(saved, "<Part name=\"\"><Layer name=\"nonesuch\"/></Part>");
                 }},
        Spoiling{"NamingNoFlag",
                 [](const std::string& saved) { return Inserted(saved, "<Flag name=\"nonesuch\"/>"); }},
        Spoiling{"NamingNoObject",
                 [](const std::string& saved) { return Inserted(saved, "<Object name=\"nonesuch\"/>"); }},
        Spoiling{"NamingNoCloseUp",
                 [](const std::string& saved) {
                     return Inserted(saved, "<Timer part=\"nonesuch\" name=\"soon\" left=\"1\"/>");
                 }},
        Spoiling{"NamingNoOnceOnlyPart",
                 [](const std::string& saved) {
                     const size_t object = saved.find("<Object ") + 8;
                     return saved.substr(0, object) + "spent=\"999\" " + saved.substr(object);
                 }},
        Spoiling{"NamingNoSlotOfThisBoard",
                 [](const std::string& saved) { return Inserted(saved, "<Slot object=\"\"/>"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Resume, AProgressSetAsideLeavesTheOneSetAsideBeforeAsItWas) {
    const std::array<std::string, 2> asides{".damaged", ".damaged2"};
    for (size_t round = 0; round < asides.size(); ++round) {
        const std::filesystem::path progress = LeaveAListHalfDone();
        ASSERT_FALSE(progress.empty());
        std::ofstream(progress, std::ios::trunc) << "<Progress " << asides[round];
        Open(level);
        ASSERT_TRUE(Current<QvISpyBoard>().IsStoryDialogRunning());
        ReadOn();
        for (size_t earlier = 0; earlier <= round; ++earlier) {
            std::ostringstream kept;
            kept << std::ifstream(progress.string() + asides[earlier]).rdbuf();
            EXPECT_EQ(kept.str(), "<Progress " + asides[earlier]) << asides[earlier];
        }
    }
}

TEST_F(Resume, AFolderInPlaceOfTheProgressIsToldOfAndLeftAsItIs) {
    const std::filesystem::path progress = LeaveAListHalfDone();
    ASSERT_FALSE(progress.empty());
    std::filesystem::remove(progress);
    std::filesystem::create_directories(progress / "kept");
    const Lark::WarningCapture warnings;
    Open(level);
    EXPECT_TRUE(Current<QvISpyBoard>().IsStoryDialogRunning()) << "the level starts from its opening story";
    EXPECT_TRUE(warnings.Mentions(progress.string() + ": is no progress of this level (it is a folder)"))
        << testing::PrintToString(warnings.Lines());
    EXPECT_TRUE(std::filesystem::is_directory(progress / "kept"));
}

TEST_F(Resume, StartingAgainForgetsTheProgress) {
    ASSERT_FALSE(LeaveAListHalfDone().empty());
    Open(level);
    ASSERT_FALSE(Current<QvISpyBoard>().IsStoryDialogRunning()) << "the level goes on";
    driver.PressKey(platform::kKeyReturn);
    driver.FastForward(1000);
    Press("BUTTON_RESTART");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return Current<QvISpyBoard>().IsStoryDialogRunning(); }))
        << "the level starts from its opening story";
    EXPECT_FALSE(HasProgress());
    ReadOn();
    EXPECT_THAT(Observe(Current<QvISpyBoard>()).found, testing::IsEmpty());
}

TEST_F(Resume, AnEmptyDocumentHasNothingToRestore) {
    const std::filesystem::path progress = LeaveAListHalfDone();
    ASSERT_FALSE(progress.empty());
    std::ofstream(progress, std::ios::trunc) << "<?xml version=\"0.1\" encoding=\"UTF8\" ?>\n";

    const Lark::WarningCapture warnings;
    Open(level);
    EXPECT_TRUE(Current<QvISpyBoard>().IsStoryDialogRunning());
    ReadOn();
    EXPECT_THAT(Observe(Current<QvISpyBoard>()).found, testing::IsEmpty());
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}
