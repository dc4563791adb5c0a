// The puzzles that open as close-ups over a scene: the sliding cars and the wires.

#include "base/diag/warning.h"
#include "ispy/scene_fixture.h"
#include "ispy/sublocations/sub_location_factory.h"
#include "minigames/puzzles/traffic_jam/traffic_jam_sub_location.h"
#include "minigames/puzzles/wires/wire_puzzle_sublocation.h"

namespace {

using Lark::Point;
using testing::ElementsAre;

class PuzzleCloseUpTest : public test::SceneTest {
protected:
    void Open(const std::string& type, const std::string& config) {
        ispy::RegisterSubLocationKind("TrafficJam", ispy::MakeSubLocation<TrafficJamSubLocation>);
        ispy::RegisterSubLocationKind("Level5Sirene", ispy::MakeSubLocation<WirePuzzleSublocation>);
        game.folder.Write("puzzle.xml", config);
        Load("<Layer name='wall' path='blue'/>",
             "<SubLocation name='box' config='puzzle.xml' skip_time='7' type='" + type + R"('>
                  <OnComplete action="Call" sound="won"/><OnFail action="Call" sound="failed"/>
              </SubLocation>)");
        level->ShowSubLocation("box", true);
    }
    void Run(float seconds) {
        for (long step = std::lround(seconds / kTimeStep); step > 0 && IsOpen(); --step) {
            controller.activeSubLocation->Update(kTimeStep);
            if (step % 50 == 0 && IsOpen())
                controller.activeSubLocation->DrawInPlaceOfScene(game.BeginFrame());
        }
    }
    void Press(Point at) { controller.activeSubLocation->MouseDown(at.x, at.y, 1); }
    void DropAt(Point at) {
        controller.activeSubLocation->MouseDrag(at.x, at.y);
        controller.activeSubLocation->MouseUp(at.x, at.y, 1);
    }
    bool IsOpen() const { return controller.activeSubLocation != nullptr; }
};

TEST(CarPark, ACarSlidesAsFarAsTheNextCarOrTheEdge) {
    using enum CarPark::Heading;
    struct Case {
        CarPark::Car car;
        Point lowest;
        Point highest;
    };
    for (const auto& [car, lowest, highest] :
         {Case{{{3, 3}, East, 2}, {2, 3}, {4, 3}}, Case{{{3, 3}, West, 2}, {3, 3}, {5, 3}},
          Case{{{3, 3}, South, 3}, {3, 1}, {3, 3}}, Case{{{3, 3}, North, 2}, {3, 2}, {3, 5}}}) {
        CarPark park(6, {0, 3});
        park.Add(car, true);
        park.Add({{1, 3}, East, 1}, false);
        park.Add({{3, 0}, East, 1}, false);
        EXPECT_EQ(park.GetFreeRange(0).lowest, lowest);
        EXPECT_EQ(park.GetFreeRange(0).highest, highest);
        EXPECT_FALSE(park.GetExitDistance());
        park.Move(1, {0, 0});
        EXPECT_EQ(park.GetExitDistance().has_value(), !car.IsVertical());
    }
}

const char* const kParking = R"(
    <Parking position="0 0" size="3" w="300" exit_y="0">
        <Car x="0" y="0" angle="3" length="2" path="green"/>
        <Car x="1" y="0" length="2" path="red" target="1"/>
    </Parking>)";

TEST_F(PuzzleCloseUpTest, TheCarsCompleteOnceAndGiveTheSceneBack) {
    Open("TrafficJam", kParking);
    Run(1.1f);
    Press({50, 50});
    DropAt({50, 99});
    Run(3);
    EXPECT_THAT(game.sounds.played, ElementsAre()) << "short of half a cell it snaps back";

    Press({50, 50});
    Press({150, 50});  // A second button takes up no other car.
    DropAt({250, 290});
    Run(1.5f);
    EXPECT_TRUE(IsOpen()) << "the car that has driven out stays in view a moment";
    Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(game.sounds.played, ElementsAre("car_remove", "won"));
    EXPECT_THAT(board.calls, ElementsAre("skip after 7", "no skip"));
}

/// One click on the upper cell lights the white lamp, and one on the lower cell the red one.
std::string TwoWires(const std::string& times) {
    return R"(<Layout sx="1" sy="2" cw="100" ch="100"/><Cell white="NS" red="NE"/><Cell white="NE" red="SN"/>
              <Lamps complete_sound="chime" fail_sound="siren" )" +
           times + R"(><Lamp cx="1" cy="0" win="1"/><Lamp cx="1" cy="1"/></Lamps>)";
}

TEST_F(PuzzleCloseUpTest, TheLastLampDecidesAndAFailedPuzzleStartsAgain) {
    for (const char* times : {"", "fail_time='1' complete_time='0.5'"}) {
        Open("Level5Sirene", TwoWires(times));
        Press({50, 50});
        Press({50, 150});
        Run(2);
        EXPECT_FALSE(IsOpen());

        level->ShowSubLocation("box", true);
        Run(2);
        Press({50, 50});
        Run(0.1f);
        Press({50, 50});  // Too soon to turn it back.
        Run(2);
        EXPECT_FALSE(IsOpen());
        std::erase(game.sounds.played, "");
        EXPECT_THAT(std::exchange(game.sounds.played, {}), ElementsAre("siren", "failed", "chime", "won"));
    }
}

/// Cells wider than the screen, and cars and a park far beyond it, as a damaged file may hold them.
const char* const kFarParkings[] = {
    R"(<Parking position="0 0" size="3" w="2147483647" exit_y="0">
           <Car x="90" y="0" length="2" path="red" target="1"/><Car x="1" y="1" path="green"/></Parking>)",
    R"(<Parking x="-1073741823" y="-2147483648" size="3" w="300" exit_y="0" exit="red" exit_dx="-2147483648">
           <Car x="2147483647" y="-2147483648" angle="3" length="100" path="green"/>
           <Car x="1" y="0" length="2" path="red" target="1"/></Parking>)"};

TEST_F(PuzzleCloseUpTest, CarsAndCellsOfAnyMeasureKeepTheParkWithinReach) {
    for (const char* config : kFarParkings) {
        Open("TrafficJam", config);
        Run(1.1f);
        Press({50, 50});
        DropAt({250, 290});
        Run(3);
        level->FindSubLocation("box")->Skip();
        Run(3);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(PuzzleCloseUpTest, SkippingCompletesEvenABrokenPuzzleAndClosingRunsNothing) {
    const Lark::WarningCapture warnings;
    for (const char* type : {"TrafficJam", "Level5Sirene"}) {
        for (const char* config :
             {"<None/>", "<Layout sx='2' sy='2' cw='9' ch='9'/><Wire dir='X'/><Cell/>"}) {
            Open(type, config);
            Run(1.1f);
            Press({5, 15});
            level->ShowSubLocation("box", false);
            Run(1.1f);
            ASSERT_FALSE(IsOpen());

            level->ShowSubLocation("box", true);
            level->FindSubLocation("box")->Skip();
            Run(3);
            EXPECT_FALSE(IsOpen());
            std::erase(game.sounds.played, "");
            EXPECT_THAT(std::exchange(game.sounds.played, {}), ElementsAre("won")) << type;
        }
    }
}

TEST(WireLayer, CurrentFollowsJoinedEndsAndBranchesWithinACell) {
    WireLayer layer(2, 2);
    const char* const codes[] = {"WS; ES , XY", "NW", "NS", "NS"};
    for (size_t cell = 0; cell < 4; ++cell) {
        for (const WireType type : ParseWireList(codes[cell])) layer.cells[cell].pieces.push_back({type});
    }
    ASSERT_EQ(layer.cells[0].pieces.size(), 2u);
    layer.UpdateCurrent();
    EXPECT_TRUE(layer.Feeds({1, -1}));
    EXPECT_TRUE(layer.Feeds({0, 2}));
    for (const Point dark : {Point{0, -1}, {2, 0}, {1, 2}, {-1, 0}, {7, -1}}) EXPECT_FALSE(layer.Feeds(dark));
}

}  // namespace
