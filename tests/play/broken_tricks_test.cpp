// Tricks and searches whose files hold too little never trap the player: the menu leaves each of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boards/dialogs/board_dialog.h"
#include "game/screens/level_map.h"
#include "game/tallis2_app.h"
#include "services/texts.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"
#include "ui/widgets/button_widget.h"

namespace {

constexpr const char* kTypes[] = {"QvTrickParrots",  "QvTrickGroup3Items",
                                  "QvTrickRingMove", "QvTrickMagicFace",
                                  "QvMap28",         "CardsIllusion",
                                  "Trick3",          "RunesTrick",
                                  "Trick5",          "CardsCFTrickBoard",
                                  "OpticalIllusion", "FindDifference",
                                  "QvFindDiff",      "QvSeek",
                                  "QvSeekImages",    "QvSeekTexts",
                                  "QvAuction",       "ISpyDogBoard"};

/// A scene of one layer, and each board's elements with one child or none, naming what is not there.
constexpr char kTooFew[] = R"(
<Layer name="room" path="rooms/attic" x="0" y="0"/>
<leveltime time="600"/>
<Parrots><Parrot name="gone"/></Parrots>
<Items><Item layer="gone"/></Items>
<Cards><card path="gone"/></Cards>
<CardsOnTable/>
<Tables><table/></Tables>
<Runes><rune/></Runes>
<Stage max_time="0.5"/>
<Part x="0" y="0"><Object name="gone"/></Part>
<ScrollInfo speed="100" autospeed="0"/>
<Seek><Page/></Seek>
<Auction money="10"/>
<Difference/>
<FindDiff><Diff/></FindDiff>
<Figure threshold="0"/>
<RingTrick/>
<Positions><pos/></Positions>
<Trick/>
)";

/// The visible button of that label anywhere in the tree; null when there is none.
const Lark::ButtonWidget* FindButton(const Lark::WidgetContainer& container, const std::string& label) {
    for (const Lark::Widget* widget : container.children) {
        const auto* button = dynamic_cast<const Lark::ButtonWidget*>(widget);
        if (button && button->visible && button->label == label) return button;
        if (const auto* found = FindButton(*widget, label)) return found;
    }
    return nullptr;
}

TEST(BrokenTricks, TheMenuStillLeavesTheLevel) {
    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    std::string levels;
    for (const std::string type : kTypes) {
        levels += "<Level name='" + type + "' type='" + type +
                  "' xml_cfg_path='few.xml' story_path='no story.xml'/>";
    }
    data.Write("levels.xml", levels);
    data.Write("few.xml", kTooFew);
    data.Write("few_meta.xml", kTooFew);

    test::AppDriver driver(data.Path());
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    auto& app = driver.Launch<Tallis2App>();
    const std::string menu = app.GetTexts().GetText("BUTTON_MENU");
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(test::EnterLevel(driver, app, type));
        driver.FastForward(1500);
        driver.Click({400, 300});
        driver.FastForward(300);
        // One with nothing to show or to find is over at once, and goes on.
        const auto* dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
        const bool over = dialog && dialog->FindControl("continue_button");
        if (over || app.GetCurrentLevelName() != type || app.GetCurrentBoard()->IsLevelCompleted()) {
            for (int round = 0; round < 30 && app.GetCurrentLevelName() == type; ++round) {
                dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
                const Lark::Widget* next = dialog ? dialog->FindControl("continue_button") : nullptr;
                driver.Click(next ? test::MiddleOf(*next) : Lark::Point{2, 2});
                driver.FastForward(500);
            }
            EXPECT_NE(app.GetCurrentLevelName(), type);
            continue;
        }
        const Lark::ButtonWidget* button = FindButton(*app.GetWidgetManager(), menu);
        ASSERT_NE(button, nullptr);
        driver.Click(test::MiddleOf(*button));
        for (const char* control : {"map_button", "ok_button"}) {
            driver.FastForward(600);
            dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
            ASSERT_TRUE(dialog && dialog->FindControl(control)) << control;
            driver.Click(test::MiddleOf(*dialog->FindControl(control)));
        }
        driver.FastForward(600);
        EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr);
    }
}

}  // namespace
