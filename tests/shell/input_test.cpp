#include "shell/message_queue.h"
#include "shell/probe_app.h"
#include "ui/widgets/edit_widget.h"

namespace {

using platform::EventType;
using platform::MouseButton;
using platform::WindowState;
using testing::ElementsAre;
using Input = test::ProbeAppTest;

TEST(MessageQueue, DropsWhatWouldChangeNothing) {
    using enum EventType;
    Lark::MessageQueue queue;
    for (const EventType type :
         {Timer, Timer, DisplayChanged, KeyDown, Timer, DisplayChanged, Close, KeyUp}) {
        queue.Push({.type = type});
    }
    std::vector<EventType> kept;
    while (const auto event = queue.Pop()) kept.push_back(event->type);
    EXPECT_THAT(kept, ElementsAre(Timer, DisplayChanged, KeyDown, Timer, Close));
}

TEST_F(Input, ButtonsArriveAsClickValues) {
    driver.Start();
    driver.DoubleClick({10, 20});
    driver.DoubleClick({10, 20}, MouseButton::Right);
    driver.Click({30, 40}, MouseButton::Middle);
    EXPECT_THAT(probe.heard,
                ElementsAre("down 1 at 10,20", "up 1", "down 2 at 10,20", "up 1", "down -1 at 10,20", "up -1",
                            "down -2 at 10,20", "up -1", "down 3 at 30,40", "up 3"));
}

TEST_F(Input, TheMouseIsCapturedUntilTheLastButtonComesUp) {
    driver.Start();
    driver.Press({1, 1});
    driver.Press({1, 1}, MouseButton::Right);
    driver.Release({1, 1});
    EXPECT_TRUE(desktop.window->mouseCaptured);
    driver.Release({1, 1}, MouseButton::Right);
    EXPECT_FALSE(desktop.window->mouseCaptured);
}

TEST_F(Input, WheelAndTypingReachTheFocusedWidget) {
    driver.Start();
    for (const int delta : {120, -240, 60}) driver.Send({.type = EventType::MouseWheel, .wheelDelta = delta});
    driver.Type("é€ж");
    driver.PressKey(platform::kKeyReturn);
    driver.Send({.type = EventType::Character, .character = 'r', .system = true});
    EXPECT_THAT(probe.heard, ElementsAre("wheel 1", "wheel -2", "wheel 0", "char 233", "char 128", "char 63",
                                         "key 13", "char 13"));
}

TEST_F(Input, ATabletIsToldWhereTheTextFieldTypes) {
    desktop.tablet = true;
    test::ProbeApp& tabletApp = driver.Create<test::ProbeApp>();
    driver.Start();
    Lark::EditWidget edit(nullptr);
    edit.Resize(tabletApp.width - 4, 2, 40, 20);
    tabletApp.GetWidgetManager()->AddWidget(&edit);
    EXPECT_EQ(desktop.window->textCaret, std::nullopt);
    tabletApp.GetWidgetManager()->SetFocus(&edit);
    driver.Advance(20);
    // Kept 10 pixels inside the play area.
    EXPECT_EQ(desktop.window->textCaret, (platform::Position{tabletApp.width - 10, 10}));
    tabletApp.GetWidgetManager()->RemoveWidget(&edit);
}

TEST_F(Input, ShortcutsOfTheWindow) {
    driver.Start();
    driver.PressKey(platform::kKeyAlt, platform::kKeyReturn);
    EXPECT_TRUE(desktop.window->request.fullScreen);
    EXPECT_THAT(probe.heard, testing::Not(testing::Contains("key 13")));

    driver.KeyDown(platform::kKeyControl);
    driver.PressKey(platform::kKeyAlt, 'D');
    driver.KeyUp(platform::kKeyControl);
    EXPECT_TRUE(app.debugKeysEnabled);
    EXPECT_EQ(desktop.chimeCount, 1);

    driver.PressKey(platform::kKeyAlt, platform::kKeyF4);
    EXPECT_TRUE(app.closeRequested && app.quitting);
    EXPECT_FALSE(desktop.window->visible);
}

TEST_F(Input, LosingTheFocusMutesAndEndsThePress) {
    driver.Start();
    EXPECT_FALSE(app.IsMuted());
    driver.Press({5, 5});
    driver.Send({.type = EventType::Activation, .gained = false});
    EXPECT_TRUE(app.IsMuted());
    EXPECT_THAT(probe.heard, ElementsAre("down 1 at 5,5", "up 1"));
    driver.Send({.type = EventType::Activation, .gained = true});
    EXPECT_FALSE(app.IsMuted());
}

TEST_F(Input, AMinimisedGameRestsUntilASecondCopyWakesIt) {
    driver.Start();
    driver.Send({.type = EventType::Sized, .state = WindowState::Minimised});
    const int updates = probe.updateCount;
    const int draws = probe.draws;
    driver.Advance(500);
    EXPECT_EQ(probe.updateCount, updates);
    EXPECT_TRUE(app.IsMuted());

    driver.Send({.type = EventType::InstanceNotify});
    EXPECT_GT(probe.updateCount, updates);
    EXPECT_EQ(probe.draws, draws + 1);
    EXPECT_FALSE(app.IsMuted());

    driver.Send({.type = EventType::Sized, .state = WindowState::Maximised});
    EXPECT_FALSE(app.windowed);
}

}  // namespace
