// Every level of the sample game answers its Help button with help that tells the player what to do,
// and so does every close-up, with help of its own.

#include <set>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "ispy/sublocations/sub_location.h"
#include "play/play_driver.h"
#include "play/scene_player.h"
#include "support/project_paths.h"

namespace {

/// The boards that show no Help button: the seer talks the player through his tricks himself, the tin cars
/// stand alone on the screen, and the earlier searches keep to their list.
const std::set<std::string> kTypesWithoutHelpButton = {
    "CardsIllusion", "Trick3",      "RunesTrick", "Trick5",   "CardsCFTrickBoard", "OpticalIllusion", "TJ",
    "ISpy",          "ISpyContour", "ISpyRiddle", "ISpySound"};

std::vector<std::string> LevelsWithHelpButton() {
    std::vector<std::string> names;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        if (!kTypesWithoutHelpButton.contains(level.GetString("type")))
            names.push_back(level.GetString("name"));
    }
    return names;
}

class HelpButton : public Play {
protected:
    /// Presses Help, expects it to show, and reads it to its end, a page for each click.
    void PressHelp(BaseBoard& board) {
        ASSERT_FALSE(board.IsStoryOrTutorialShowing());
        Press("BUTTON_HELP");
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 1000))
            << "no help shows";
        for (int page = 1;; ++page) {
            driver.Advance(800);
            if (!board.IsStoryOrTutorialShowing()) break;
            ASSERT_LE(page, 10) << "the help never ends";
            Snap("help " + std::to_string(page));
            driver.Click(kCorner);
        }
        EXPECT_TRUE(board.IsPlayAllowed());
    }
};

class LevelHelp : public HelpButton, public testing::WithParamInterface<std::string> {};

struct CloseUp {
    const char* level;
    const char* gate;  ///< The scene object that opens it.
    const char* name;
    const char* barrier = nullptr;  ///< What stands in front of the gate and must be cleared first.
    bool lastOnTheList = false;     ///< The gate opens once all else has been found.
    const char* key = nullptr;      ///< What must be found first and then used on the gate.
};

class CloseUpHelp : public HelpButton, public testing::WithParamInterface<CloseUp> {};

}  // namespace

TEST_P(LevelHelp, ShowsHelp) {
    Open(GetParam());
    ReadOn();
    ASSERT_FALSE(HasLeftLevel());
    Snap("board");
    PressHelp(*app.GetCurrentBoard());
}

INSTANTIATE_TEST_SUITE_P(Play, LevelHelp, testing::ValuesIn(LevelsWithHelpButton()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_P(CloseUpHelp, ShowsTheCloseUpsOwnHelp) {
    auto& board = Enter<QvISpyBoard>(GetParam().level);
    const test::ScenePlayer player(driver, board);
    if (GetParam().barrier) {
        player.ClickOn(player.Named(GetParam().barrier));
        driver.FastForward(1000);
    }
    if (GetParam().lastOnTheList) player.FindAll();
    if (GetParam().key) {
        player.ClickOn(player.Named(GetParam().key));
        driver.FastForward(test::ScenePlayer::kFlight);
        ReadOn();
        Click(*board.inventory->GetTab());
        driver.Click(ToPoint(board.inventory->GetItemPoint(&player.Named(GetParam().key))));
        ASSERT_EQ(board.inventory->GetHeldItem(), &player.Named(GetParam().key));
    }
    player.ClickOn(player.Named(GetParam().gate));
    driver.FastForward(1500);
    Snap("opened");
    const ispy::SubLocationBase* closeUp = board.GetController().TopSubLocation();
    ASSERT_NE(closeUp, nullptr);
    ASSERT_EQ(closeUp->GetName(), GetParam().name);
    ReadOn();
    Snap("close-up");
    PressHelp(board);
    EXPECT_EQ(board.GetController().TopSubLocation(), closeUp) << "help closes nothing";
}

INSTANTIATE_TEST_SUITE_P(Play, CloseUpHelp,
                         testing::Values(CloseUp{"STUDY", "scroll", "note"},
                                         CloseUp{"STUDY", "lock", "trunk", nullptr, false, "key"},
                                         CloseUp{"CELLAR_RIDDLES", "dial_lock", "dials", "web", true},
                                         CloseUp{"ATTIC_LOCKS", "toy_box", "cars"},
                                         CloseUp{"ATTIC_LOCKS", "fuse_box", "wires"}),
                         [](const testing::TestParamInfo<CloseUp>& info) {
                             return std::string(info.param.level) + "_" + info.param.name;
                         });
