// A level whose files hold nothing can still be left.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/paths.h"
#include "boards/dialogs/board_dialog.h"
#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "game/screens/loading_screen.h"
#include "game/tallis2_app.h"
#include "platform/files.h"
#include "services/texts.h"
#include "support/app_driver.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "support/project_paths.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// A button that the player can press with that label; null for none.
const Lark::Widget* FindButton(const Lark::WidgetContainer& container, const std::string& label) {
    for (const Lark::Widget* child : container.children) {
        if (!child->visible || child->disabled) continue;
        if (const Lark::Widget* inner = FindButton(*child, label)) return inner;
        const auto* button = dynamic_cast<const Lark::ButtonWidget*>(child);
        if (button && button->label == label) return button;
    }
    return nullptr;
}

TEST(DamagedLevels, ALevelWhoseBoardCannotBeBuiltLeadsFromTheLoadingScreenBackToTheMap) {
    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    std::string levels = *platform::ReadWholeFile(data.Path() + "/levels.xml");
    const std::string type = R"(type="QvISpy")";
    ASSERT_NE(levels.find(type), std::string::npos);
    levels.replace(levels.find(type), type.size(), R"(type="QvNone")");  // a type that no board has
    data.Write("levels.xml", levels);
    test::AppDriver driver(data.Path());
    driver.arguments = " -nologo";
    auto& app = driver.Launch<Tallis2App>();
    const std::string first = app.GetLevelFactory().GetLevels().front().name;

    const Lark::Widget* mapButton = nullptr;
    ASSERT_TRUE(driver.AdvanceUntil(
        [&] {
            return (mapButton = FindButton(*app.GetWidgetManager(), app.GetTexts().GetText("BUTTON_MAP")));
        },
        5000));
    driver.Click(test::MiddleOf(*mapButton));
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 2000));
    driver.Advance(100);
    driver.Click({112, 186});  // The first stop of the road.
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return dynamic_cast<LoadingScreen*>(app.GetCurrentScreen()); }, 2000));
    test::AwaitBuild(driver, app);  // The board is tried in real time.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()); }, 10'000));
    EXPECT_TRUE(app.GetAwaitedLevel().empty());
    const std::string log = platform::ReadWholeFile(Lark::GetAppDataFolder() + "game.log").value_or("");
    EXPECT_NE(log.find(R"(The level ")" + first + R"(" could not be built)"), std::string::npos) << log;
}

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
