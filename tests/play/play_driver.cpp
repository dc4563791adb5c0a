#include "play/play_driver.h"

#include <algorithm>
#include <cstdlib>

#include "base/random.h"
#include "services/texts.h"
#include "support/level_start.h"
#include "support/project_paths.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kReadingPause = 250;

}  // namespace

const Lark::Widget* Play::FindButton(const Lark::WidgetContainer& container, const std::string& label) {
    for (auto child = container.children.rbegin(); child != container.children.rend(); ++child) {
        if (!(*child)->visible || (*child)->disabled) continue;
        if (const Lark::Widget* inner = FindButton(**child, label)) return inner;
        const auto* button = dynamic_cast<const Lark::ButtonWidget*>(*child);
        if (button && button->label == label) return button;
    }
    return nullptr;
}

Play::Play() : Play(&Launch<Tallis2App>) {}

Play::Play(Launcher launch) : driver(test::BinaryDir() + "/game"), app(launch(driver)) {
    if (const char* path = FrameLog::RequestedPath())
        frameLog = std::make_unique<FrameLog>(path, driver, app);
    Lark::SeedRandom(1);
    Lark::SeedGameRand(1);
}

void Play::Open(const std::string& name) {
    level = name;
    ASSERT_TRUE(test::EnterLevel(driver, app, name)) << "the way to " << name << " never ends";
    ASSERT_EQ(app.GetCurrentLevelName(), name);
    ASSERT_NE(app.GetCurrentBoard(), nullptr) << name << " has no board";
    driver.Advance(100);
}

bool Play::AwaitBoard() {
    const auto boardOrBuild = [&] {
        return app.GetCurrentBoard() != nullptr ||
               (!app.GetAwaitedLevel().empty() && !app.GetPreloader().IsDone());
    };
    constexpr int kBuilds = 10;  // far more than a way to one board ever needs
    for (int builds = 0; builds < kBuilds && driver.AdvanceUntil(boardOrBuild); ++builds) {
        if (app.GetCurrentBoard()) return true;
        test::AwaitBuild(driver, app);
    }
    return false;
}

void Play::AwaitLevelStart(const Lark::Widget* leaving) {
    ASSERT_TRUE(driver.AdvanceUntil(
        [&] { return !app.GetAwaitedLevel().empty() || app.GetCurrentScreen() != leaving; }, 10'000));
    test::AwaitBuild(driver, app);
    ASSERT_TRUE(driver.AdvanceUntil([&] { return app.GetAwaitedLevel().empty(); }, 10'000));
}

void Play::ReadOn(int quietMs) {
    for (int quiet = 0, rounds = 0; quiet < quietMs && !HasLeftLevel(); ++rounds) {
        ASSERT_LT(rounds, 1000) << "the story never ends";
        const bool showing = app.GetCurrentBoard()->IsStoryOrTutorialShowing();
        if (showing) driver.Click(kCorner);
        quiet = showing ? 0 : quiet + kReadingPause;
        driver.FastForward(kReadingPause);
    }
}

void Play::Click(const Lark::Widget& widget) {
    driver.Click(widget.GetAbsPos() + Lark::Point{widget.width / 2, widget.height / 2});
}

void Play::AwaitHint(const Lark::Widget& button) {
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !button.disabled; })) << "the hint button never comes back";
}

void Play::TakeHint(const Lark::Widget& button, int showMs) {
    AwaitHint(button);
    Click(button);
    EXPECT_TRUE(button.disabled) << "the hint button waits while its hint shows";
    driver.FastForward(showMs);
    Snap("hint");
    AwaitHint(button);
}

const Lark::Widget* Play::FindButtonSaying(const std::string& textId) const {
    return FindButton(*app.GetWidgetManager(), app.GetTexts().GetText(textId));
}

void Play::Press(const std::string& textId) {
    const std::string label = app.GetTexts().GetText(textId);
    const Lark::Widget* button = nullptr;
    ASSERT_TRUE(
        driver.AdvanceUntil([&] { return (button = FindButton(*app.GetWidgetManager(), label)); }, 5000))
        << "no button says " << label;
    Click(*button);
}

void Play::LeaveWon() {
    const std::string continueLabel = app.GetTexts().GetText("BUTTON_CONTINUE");
    for (int rounds = 0; rounds < 300 && !HasLeftLevel(); ++rounds) {
        test::AwaitBuild(driver, app);
        if (!app.GetCurrentBoard()) {
            // The way to the next level may lead off the board.
        } else if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else if (const Lark::Widget* button = FindButton(*app.GetWidgetManager(), continueLabel)) {
            Click(*button);
        }
        driver.FastForward(kReadingPause);
    }
    EXPECT_TRUE(HasLeftLevel());
    EXPECT_TRUE(app.GetProfile().IsLevelCompleted(level));
}

void Play::Snap(const std::string& name) {
    const char* folder = std::getenv("TALLIS_FRAMES");
    if (!folder) return;
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(test, '/', '-');  // A parameterised test's name ends in "/" and its parameter.
    driver.SavePng(std::string(folder) + "/" + test + "-" + name + ".png");
}
