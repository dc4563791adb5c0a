// A level whose files hold nothing can still be left.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "boards/dialogs/board_dialog.h"
#include "game/level_factory.h"
#include "game/tallis2_app.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"

namespace {

TEST(DamagedLevels, EveryOneCanBeLeft) {
    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    test::AppDriver driver(data.Path());
    driver.arguments = " -nologo";
    auto& app = driver.Launch<Tallis2App>();

    for (const LevelRecord& level : app.GetLevelFactory().GetLevels()) {
        SCOPED_TRACE(level.name);
        for (const std::string& path :
             {level.configPath, ChangeExtension(level.configPath, "_meta.xml"), level.storyPath}) {
            if (!path.empty()) data.Write(path, "<Nothing/>");
        }
        ASSERT_TRUE(test::EnterLevel(driver, app, level.name));
        driver.Advance(100);
        // With nothing to do, some end at once: with a dialog of their own, or out of time, when a click
        // leaves.
        for (int round = 0; round < 12 && app.GetCurrentLevelName() == level.name; ++round) {
            driver.Click({2, 2});
            driver.PressKey(platform::kKeyReturn);
            driver.FastForward(500);
            const auto* dialog = test::FindWidget<BoardDialog>(*app.GetWidgetManager());
            for (const char* name : {"main_menu_button", "ok_button", "continue_button"}) {
                const Lark::Widget* button = dialog ? dialog->FindControl(name) : nullptr;
                if (!button) continue;
                driver.Click(test::MiddleOf(*button));
                break;
            }
            driver.FastForward(500);
        }
        EXPECT_NE(app.GetCurrentLevelName(), level.name);
    }
}

}  // namespace
