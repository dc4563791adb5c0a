// Every level of the sample game answers its Help button with help that tells the player what to do,
// and so does every close-up, with help of its own. And every level shows the way to the menu.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "boards/dialogs/game_menu_board.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "ispy/sublocations/sub_location.h"
#include "minigames/tricks_search/parrots/qv_parrot_trick.h"
#include "play/play_driver.h"
#include "play/scene_play.h"
#include "play/scene_player.h"
#include "services/texts.h"
#include "story/bubble.h"
#include "support/plain_board.h"
#include "support/project_paths.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// The boards that show no Help button: the seer talks the player through his tricks himself, the tin cars
/// stand alone on the screen, and the earlier searches keep to their list.
const std::set<std::string> kTypesWithoutHelpButton = {
    "CardsIllusion", "Trick3",      "RunesTrick", "Trick5",   "CardsCFTrickBoard", "OpticalIllusion", "TJ",
    "ISpy",          "ISpyContour", "ISpyRiddle", "ISpySound"};

/// The levels that have nothing to say it with but their picture, on which it is written.
const std::set<std::string> kToldByThePicture = {"TIN_CARS"};
/// The opening tip waits for the trick's own Next button, and the Menu button stays off until then.
const std::set<std::string> kMenuButtonUnderATip = {"PARLOUR_GROUPS"};

std::vector<std::string> LevelsWithHelpButton() {
    std::vector<std::string> names;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        if (!kTypesWithoutHelpButton.contains(level.GetString("type")))
            names.push_back(level.GetString("name"));
    }
    return names;
}

/// The texts of the bubbles on the screen, but for those in `before`.
std::string ShownBubbles(const Lark::WidgetContainer& container, const std::set<const Bubble*>& before = {}) {
    std::string texts;
    for (const Lark::Widget* widget : container.children) {
        const auto* bubble = dynamic_cast<const Bubble*>(widget);
        if (bubble && !before.contains(bubble)) texts += bubble->GetText() + "\n";
        texts += ShownBubbles(*widget, before);
    }
    return texts;
}

std::set<const Bubble*> BubblesIn(const Lark::WidgetContainer& container) {
    std::set<const Bubble*> bubbles;
    for (const Lark::Widget* widget : container.children) {
        if (const auto* bubble = dynamic_cast<const Bubble*>(widget)) bubbles.insert(bubble);
        bubbles.merge(BubblesIn(*widget));
    }
    return bubbles;
}

class HelpButton : public Play {
protected:
    /// Presses Help, expects it to show, and reads it to its end, a page for each click. Gives the text of
    /// each page.
    std::vector<std::string> PressHelp(BaseBoard& board) {
        std::vector<std::string> pages;
        EXPECT_FALSE(board.IsStoryOrTutorialShowing());
        // Some tips stay beside what they explain while the player plays.
        const std::set<const Bubble*> before = BubblesIn(*board.widgetManager);
        Press("BUTTON_HELP");
        if (!driver.AdvanceUntil([&] { return board.IsStoryOrTutorialShowing(); }, 1000)) {
            ADD_FAILURE() << "no help shows";
            return pages;
        }
        for (int page = 1;; ++page) {
            driver.Advance(800);
            if (!board.IsStoryOrTutorialShowing()) break;
            if (page > 10) {
                ADD_FAILURE() << "the help never ends";
                return pages;
            }
            Snap("help " + std::to_string(page));
            pages.push_back(ShownBubbles(*board.widgetManager, before));
            driver.Click(kCorner);
        }
        EXPECT_TRUE(board.IsPlayAllowed());
        return pages;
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

// A level without a Menu button tells how else to reach the menu, when it starts; and the way shown works.
TEST_F(HelpButton, EveryLevelShowsTheWayToTheMenu) {
    const std::string menuLabel = app.GetTexts().GetText("BUTTON_MENU");
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        SCOPED_TRACE(level.GetString("name"));
        if (kMenuButtonUnderATip.contains(level.GetString("name"))) continue;
        Open(level.GetString("name"));
        std::string told;
        for (int quiet = 0, rounds = 0; quiet < 2500 && rounds < 300; ++rounds) {
            const bool showing = app.GetCurrentBoard()->IsStoryOrTutorialShowing();
            if (showing) {
                const std::string page = ShownBubbles(*app.GetWidgetManager());
                if (page.find("space bar") != std::string::npos &&
                    told.find("space bar") == std::string::npos)
                    Snap(level.GetString("name") + " told");
                told += page;
                driver.Click(kCorner);
            }
            quiet = showing ? 0 : quiet + 300;
            driver.FastForward(300);
        }
        Snap(level.GetString("name"));
        if (const Lark::Widget* button = FindButton(*app.GetWidgetManager(), menuLabel)) {
            Click(*button);
        } else {
            std::ranges::transform(told, told.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!kToldByThePicture.contains(level.GetString("name"))) {
                EXPECT_THAT(told, testing::HasSubstr("space bar")) << "nothing shows the way to the menu";
            }
            driver.PressKey(platform::kKeySpace);
        }
        driver.FastForward(600);
        auto* menu = test::FindWidget<GameMenuBoard>(*app.GetWidgetManager());
        if (!menu) {
            ADD_FAILURE() << "the menu does not open";
            continue;
        }
        Snap(level.GetString("name") + " menu");
        driver.Click(test::MiddleOf(*menu->FindControl("resume_button")));
        driver.FastForward(600);
    }
}

/// The puzzles against the clock share one help, which points at the level's own note of what to do.
const std::set<std::string> kTypesWhoseHelpPointsAtTheirNote = {"NormalJigsaw", "SwapPuzzle", "WordSeek",
                                                                "TextFall"};

// Help opens on what is particular to the level's kind of play: no two kinds open theirs on the same page.
// The seer's first words tell how the parrots' trick goes, and the first deal replaces them: Help tells them
// again.
TEST_F(HelpButton, TheParrotsTellHowTheTrickGoesAgainAfterTheFirstDeal) {
    Open("GARDEN_PARROTS");
    ReadOn();
    auto& board = Current<QvParrotTrick>();
    const std::string instructions = app.GetTexts().GetText("PARROTS_PROMPT_0");
    ASSERT_EQ(board.panel.GetText(), instructions);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.panel.IsWiping(); }, 10000));
    driver.Click(PlaceOf(board, "parrot0"));
    ASSERT_TRUE(board.AreParrotsFlying());
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreParrotsFlying(); }));
    ASSERT_NE(board.panel.GetText(), instructions);
    const std::vector<std::string> pages = PressHelp(board);
    EXPECT_TRUE(std::ranges::any_of(pages, [&](const std::string& page) {
        return page.find(instructions) != std::string::npos;
    })) << "the help does not tell how the trick goes";
}

TEST_F(HelpButton, EachKindOfPlayOpensItsHelpOnItsOwnPage) {
    std::map<std::string, std::string> kindOfFirstPage;
    const SimpleXml levels(test::BinaryDir() + "/game/levels.xml");
    for (SimpleXmlNode level = levels.GetRoot("Level"); level; level.Next()) {
        const std::string type = level.GetString("type");
        if (kTypesWithoutHelpButton.contains(type) || kTypesWhoseHelpPointsAtTheirNote.contains(type))
            continue;
        Open(level.GetString("name"));
        ReadOn();
        const std::vector<std::string> pages = PressHelp(*app.GetCurrentBoard());
        if (pages.empty()) continue;
        const auto [kind, isNew] = kindOfFirstPage.try_emplace(pages.front(), type);
        EXPECT_TRUE(isNew || kind->second == type)
            << level.GetString("name") << " (" << type << ") opens its help as " << kind->second << " does:\n"
            << pages.front();
    }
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
