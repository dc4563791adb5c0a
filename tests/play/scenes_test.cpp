// This game's hidden-object levels, each played to its end with the mouse.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>

#include "game/level_factory.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "ispy/sublocations/sub_location.h"
#include "play/dial_lock.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "services/player_profile.h"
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

}  // namespace

void Play::WinByTheList() {
    const ScenePlayer player(driver, Current<QvISpyBoard>());
    driver.MoveMouse({480, 300});
    Snap("start");
    player.FindAll();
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
    player.FindAll();
    EXPECT_EQ(board.taskPanel->CountRemaining(), 2);

    Click(*board.inventory->GetTab());
    driver.Click({300, 714});
    ASSERT_EQ(board.inventory->GetHeldItem(), &player.Named("key"));
    driver.MoveMouse({200, 560});
    Snap("item");
    player.ClickOn(player.Named("lock"));
    driver.FastForward(2000);
    EXPECT_EQ(board.inventory->GetCellCount(), 0);
    Snap("trunk");
    auto& trunk = dynamic_cast<ispy::Level&>(*board.GetController().TopSubLocation());
    constexpr Lark::Point kUnderScarf{530, 380};
    ASSERT_EQ(trunk.ObjectAt(kUnderScarf.x, kUnderScarf.y), &player.Named("scarf"));
    player.ClickOn(player.Named("scarf"));
    driver.FastForward(700);
    EXPECT_EQ(trunk.ObjectAt(kUnderScarf.x, kUnderScarf.y), &player.Named("shard"))
        << "the scarf is pushed aside";

    Click(*board.FindPanelButton(kCloseId));
    driver.FastForward(2000);
    EXPECT_EQ(board.GetController().TopSubLocation(), nullptr);
    player.ClickOn(player.Named("lock"));
    driver.FastForward(2000);
    player.FindAll();
    Snap("won");
}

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
    player.FindAll();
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
    for (size_t dial = 0; dial < goal.size() && !DialLock::Agrees(shown()); ++dial) {
        while (shown()[dial] != goal[dial] && !DialLock::Agrees(shown())) turnDial(dial);
    }
    ASSERT_NE(board.GetController().TopSubLocation(), nullptr) << "the last turn shows before the door opens";
    Snap("agreed");
    driver.FastForward(2500);
    EXPECT_EQ(board.GetController().TopSubLocation(), nullptr) << "the agreeing dials open the door";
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
    player.FindAll();
}

TEST_F(Play, QvISpyMultiScreen) {
    Enter<QvISpyBoard>("DOWNSTAIRS");
    WinDownstairs();
    LeaveWon();
}

void Play::WinDownstairs() {
    auto& board = Current<QvISpyBoard>();
    const ScenePlayer player(driver, board);
    player.FindAll();
    EXPECT_EQ(board.taskPanel->CountRemaining(), 7);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryDialogRunning(); }));
    ReadOn();
    EXPECT_EQ(board.GetScene().GetViewOrigin().x, 1024);
    Snap("second");
    player.FindAll();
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
