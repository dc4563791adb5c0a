// The screens between the levels.

#include <filesystem>

#include "base/paths.h"
#include "boards/dialogs/game_menu_board.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "platform/keys.h"
#include "play/play_driver.h"
#include "support/plain_board.h"
#include "support/project_paths.h"

namespace {

TEST_F(Play, MenuLeadsToOptionsJournalAndMap) {
    const auto press = [&](Lark::Widget* screen, const char* control) {
        Click(*dynamic_cast<MenuScreen&>(*screen).FindControl(control));
        driver.FastForward(600);
    };
    driver.FastForward(100);
    ASSERT_NE(dynamic_cast<QvMainMenu*>(app.GetCurrentScreen()), nullptr);
    Snap("menu");

    press(app.GetCurrentScreen(), "options");
    press(app.GetOverlay(), "relaxed");
    Snap("options");
    press(app.GetOverlay(), "ok");
    EXPECT_EQ(app.GetOverlay(), nullptr);

    press(app.GetCurrentScreen(), "journal");
    EXPECT_TRUE(app.IsJournalOpen());
    Snap("journal");
    press(app.GetOverlay(), "close");
    EXPECT_FALSE(app.IsJournalOpen());

    press(app.GetCurrentScreen(), "map");
    EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr);
    Snap("map");

    EXPECT_TRUE(driver.Launch<Tallis2App>().GetProfile().relaxed);
}

TEST_F(Play, TheQuestionOfLeavingStandsInThePauseMenusPlace) {
    Enter<BaseBoard>("PARLOUR_WORDS");
    Press("BUTTON_MENU");
    driver.FastForward(1000);
    const GameMenuBoard* menu = test::FindWidget<GameMenuBoard>(*app.GetWidgetManager());
    ASSERT_NE(menu, nullptr);
    Press("BUTTON_MAP");
    driver.FastForward(1000);
    Snap("question");
    EXPECT_FALSE(menu->visible) << "the menu shows around the question";
    Press("BUTTON_CANCEL");
    driver.FastForward(1000);
    EXPECT_TRUE(menu->visible) << "the menu is gone once the question is answered";
}

TEST_F(Play, TheCheatSwitchTurnsTheDevelopersKeysOn) {
    const std::string shots = Lark::GetAppDataFolder() + "_screenshots";
    for (const bool cheat : {false, true}) {
        SCOPED_TRACE(cheat ? "with -vmcheat" : "without");
        driver.arguments = cheat ? " -nologo -vmcheat" : " -nologo";
        driver.Relaunch(app, [&] { std::filesystem::remove_all(shots); });
        driver.FastForward(100);
        driver.PressKey(platform::kKeyF11);
        driver.FastForward(100);
        EXPECT_EQ(std::filesystem::exists(shots + "/image1.png"), cheat);
    }
}

}  // namespace

TEST(Splash, ShowsTheLogoInTheMiddleAndLeadsToTheMenu) {
    test::AppDriver driver(test::BinaryDir() + "/game");
    const auto& app = driver.Launch<Tallis2App>();
    driver.FastForward(1200);
    const auto isLit = [&](int left, int right) {
        for (int x = left; x < right; x += 4) {
            if ((driver.PixelAt({x, 350}) & 0xFF0000) > 0x800000) return true;
        }
        return false;
    };
    EXPECT_TRUE(isLit(300, 512) && isLit(512, 724));
    EXPECT_TRUE(driver.AdvanceUntil(
        [&] { return dynamic_cast<QvMainMenu*>(app.GetCurrentScreen()) != nullptr; }, 5000));
}
