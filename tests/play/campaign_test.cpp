// The whole sample game, played by a new player from the splash screen to its ending with clicks and keys
// alone. Half way through, the player leaves by the menus, starts the program again and carries on.

#include <gmock/gmock.h>

#include <filesystem>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "game/screens/main_menu.h"
#include "platform/keys.h"
#include "play/play_driver.h"

namespace {

/// The level in the middle of which the player calls it a day.
constexpr const char* kBreakIn = "PLAYBILL";

}  // namespace

TEST_F(Play, Campaign) {
    const Lark::WarningCapture warnings;
    // The application is started anew on the way, and what it holds with it.
    const auto levels = [&]() -> const std::vector<LevelRecord>& {
        return app.GetLevelFactory().GetLevels();
    };
    const auto awaitMainMenu = [&] {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return dynamic_cast<QvMainMenu*>(app.GetCurrentScreen()); }));
    };
    const auto playOn = [&](const std::function<bool()>& done) {
        for (size_t played = 0; !done(); ++played) {
            ASSERT_LT(played, levels().size()) << "the story goes round in circles";
            ASSERT_TRUE(AwaitBoard()) << "after " << level;
            level = app.GetCurrentLevelName();
            SCOPED_TRACE(level);
            const auto solution = Solutions().find(level);
            ASSERT_NE(solution, Solutions().end()) << "nobody knows how to win " << level;
            driver.Advance(100);
            ReadOn();
            Snap(level);
            (this->*solution->second)();
            LeaveWon();
            if (HasFailure()) return;
        }
    };

    // The fixture's own start leaves nothing behind: the player comes to the game new, and sees the splash.
    const std::string playerFolder = Lark::GetAppDataFolder();
    driver.arguments.clear();
    driver.Relaunch(app, [&] { std::filesystem::remove_all(playerFolder); });
    driver.FastForward(1000);
    Snap("splash");
    awaitMainMenu();
    Snap("menu");
    Press("BUTTON_PLAY");
    playOn([&] { return app.GetCurrentLevelName() == kBreakIn; });
    ASSERT_FALSE(HasFailure());

    level = kBreakIn;  // It has begun.
    driver.Advance(100);
    ReadOn();
    driver.PressKey(platform::kKeyReturn);
    driver.FastForward(1000);
    Snap("game menu");
    Press("BUTTON_MAIN_MENU");
    awaitMainMenu();
    Press("BUTTON_QUIT");
    ASSERT_TRUE(app.quitting);

    driver.Relaunch(app);
    awaitMainMenu();
    Press("BUTTON_PLAY");
    ASSERT_TRUE(AwaitBoard());
    EXPECT_EQ(app.GetCurrentLevelName(), kBreakIn) << "the player carries on where they left";
    playOn([&] { return dynamic_cast<LevelMap*>(app.GetCurrentScreen()) != nullptr; });
    Snap("the end");
    Press("BUTTON_JOURNAL");
    driver.FastForward(1000);
    Snap("journal");

    EXPECT_EQ(level, "FINALE");
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    for (const LevelRecord& record : levels())
        EXPECT_TRUE(app.GetProfile().IsLevelCompleted(record.name)) << record.name;
}
