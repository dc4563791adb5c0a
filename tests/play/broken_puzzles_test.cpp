// Puzzles whose files are missing or contradict themselves never trap the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boards/base_board.h"
#include "boards/dialogs/game_menu_board.h"
#include "game/screens/level_map.h"
#include "game/tallis2_app.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"

namespace {

constexpr const char* kTypes[] = {"Jigsaw",   "NormalJigsaw", "SwapPuzzle", "WordSeek",
                                  "TextFall", "TJ",           "QvJigSaw",   "QvPhotoRobot",
                                  "QvSwap",   "QvSwapChars",  "QvFakels",   "Maze"};

/// Each board reads its own elements.
constexpr char kContradictions[] = R"(
<leveltime time="600"/>
<Piece id="1"><Connect id="7"/></Piece><Piece id="2"/><Pieces rotated="9"/>
<Jigsaw rotated="9"><Piece/></Jigsaw>
<Grid width="2" height="2"/>
<Word word="OWL"/><Field chars_x="5" chars_y="0" pages="0"/>
<Words><Word><correct value="OWL"/></Word></Words>
<Parking size="0"><Car x="9" angle="7"/></Parking>
<JigSaw><Piece layer="gone" connect="4"/></JigSaw>
<PhotoRobot><Part stock="gone"><Slide layer="gone"/></Part></PhotoRobot>
<Swap><Cell layer="gone"/></Swap>
<Text value="abcdefgh" total="100"/>
<Fakels><Fakel count="3"/><Position/><Stone x="500"/></Fakels>
<Maze width="3" height="3"/><Gates exit_x="9"/>)";

TEST(BrokenPuzzles, TheLevelCanStillBeLeft) {
    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    // Each type twice: with contradictions, and with nothing at all (no words, no torches, no exit).
    std::string levels;
    std::vector<std::string> names;
    for (const std::string file : {"broken", "empty"}) {
        for (const std::string type : kTypes) {
            names.push_back(type + " " + file);
            levels +=
                "<Level name='" + names.back() + "' type='" + type + "' xml_cfg_path='" + file + ".xml'/>";
        }
    }
    data.Write("levels.xml", levels);
    data.Write("broken.xml", kContradictions);
    data.Write("broken_meta.xml", kContradictions);
    data.Write("empty.xml", "<None/>");
    data.Write("empty_meta.xml", "<None/>");

    test::AppDriver driver(data.Path());
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    auto& app = driver.Launch<Tallis2App>();
    for (const std::string& type : names) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(test::EnterLevel(driver, app, type));
        driver.FastForward(300);
        ASSERT_NE(app.GetCurrentBoard(), nullptr);
        // A puzzle that is left without pieces counts as solved, and ends by itself.
        if (app.GetCurrentBoard()->IsLevelCompleted()) {
            for (int round = 0; round < 20 && app.GetCurrentLevelName() == type; ++round) {
                const auto* dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
                if (dialog && dialog->FindControl("ok_button"))
                    driver.Click(test::MiddleOf(*dialog->FindControl("ok_button")));
                driver.FastForward(600);
            }
            EXPECT_NE(app.GetCurrentLevelName(), type);
            continue;
        }
        // Without a time of its own a timed puzzle is lost at once, and a click leaves it.
        if (app.GetCurrentBoard()->IsTimeUp()) {
            driver.FastForward(2000);
            driver.Click({512, 384});
            driver.FastForward(600);
            EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr);
            continue;
        }
        driver.Drag({400, 300}, {500, 350});
        driver.PressKey(platform::kKeyReturn);
        for (const char* control : {"map_button", "ok_button"}) {
            driver.FastForward(600);
            const auto* dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
            ASSERT_TRUE(dialog && dialog->FindControl(control)) << control;
            driver.Click(test::MiddleOf(*dialog->FindControl(control)));
        }
        driver.FastForward(600);
        EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr);
    }
}

}  // namespace
