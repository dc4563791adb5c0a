// The screens between the levels.

#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "play/play_driver.h"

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

}  // namespace
