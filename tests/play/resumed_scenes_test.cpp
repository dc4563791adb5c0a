// Scenes left half done, by the menu or by closing the window, and taken up again when the game starts anew.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "game/screens/main_menu.h"
#include "hidden_object_boards/earlier/name_boards.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "platform/events.h"
#include "platform/keys.h"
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
    return state;
}

enum class Leaving { ByMainMenu, ByClosingTheWindow };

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

    /// Leaves the level as the player would, ends the program, and starts it again.
    void LeaveAndComeBack(Leaving how) {
        if (how == Leaving::ByMainMenu) {
            driver.PressKey(platform::kKeyReturn);
            driver.FastForward(1000);
            Press("BUTTON_MAIN_MENU");
            ASSERT_TRUE(
                driver.AdvanceUntil([&] { return dynamic_cast<QvMainMenu*>(app.GetCurrentScreen()) != nullptr; }));
            Press("BUTTON_QUIT");
        } else {
            driver.Send({.type = platform::EventType::Close});
        }
        ASSERT_TRUE(app.quitting);
        driver.Relaunch(app);
        driver.FastForward(500);
    }

    /// Opens the level again, and expects it to go on at once, as it was left.
    template <class Board>
    Board& ComeBackTo(const SceneState& left) {
        Open(level);
        auto& board = Current<Board>();
        EXPECT_FALSE(board.IsStoryDialogRunning()) << "the opening story was seen already";
        EXPECT_EQ(Observe(board), left);
        ReadOn();
        return board;
    }

    /// Leaves half-way and comes back, then wins the level and expects its progress to be gone.
    template <class Board>
    void ResumeAndWin(Leaving how, const std::function<void()>& halfWay, const std::function<void()>& rest) {
        const Lark::WarningCapture warnings;
        Enter<Board>(level);
        halfWay();
        const SceneState left = Observe(Current<Board>());
        Snap("left");
        LeaveAndComeBack(how);
        ASSERT_TRUE(HasProgress());
        ComeBackTo<Board>(left);
        Snap("resumed");
        rest();
        LeaveWon();
        EXPECT_FALSE(HasProgress()) << "a completed level keeps no progress";
        EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    }
};

TEST_F(Resume, ASceneFoundInPartGoesOnFromTheFinds) {
    level = "STUDY_SHADOWS";
    ResumeAndWin<QvISpyBoard>(
        Leaving::ByMainMenu,
        [&] { ASSERT_TRUE(ScenePlayer(driver, Current<QvISpyBoard>()).FindWhatIsListed()); },
        [&] { ScenePlayer(driver, Current<QvISpyBoard>()).FindAll(); });
}
