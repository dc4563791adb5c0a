#include "stress/random_player.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "boards/dialogs/board_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "support/level_start.h"
#include "support/plain_board.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/list_widget.h"
#include "ui/widgets/scrollbar_widget.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/widget_manager.h"

namespace stress {

using platform::EventType;
using platform::MouseButton;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

constexpr std::array<int, 20> kKeys{platform::kKeyReturn,
                                    platform::kKeySpace,
                                    platform::kKeyEscape,
                                    platform::kKeyTab,
                                    platform::kKeyLeft,
                                    platform::kKeyRight,
                                    platform::kKeyUp,
                                    platform::kKeyDown,
                                    platform::kKeyShift,
                                    platform::kKeyControl,
                                    platform::kKeyAlt,
                                    platform::kKeyBackspace,
                                    platform::kKeyDelete,
                                    platform::kKeyF1,
                                    platform::kKeyPageUp,
                                    int{'R'},
                                    int{'A'},
                                    int{'Z'},
                                    int{'1'},
                                    platform::kKeyPad0};

/// What a player drags rather than clicks.
bool IsDragged(const Lark::Widget& widget) {
    return dynamic_cast<const Lark::Slider*>(&widget) || dynamic_cast<const Lark::ScrollbarWidget*>(&widget);
}

/// Every control that shows and takes the mouse: buttons, boxes to tick, sliders, lists and text fields.
void CollectControls(const Lark::WidgetContainer& container, std::vector<const Lark::Widget*>& controls) {
    for (const Lark::Widget* child : container.children) {
        if (!child->visible || child->disabled) continue;
        if (dynamic_cast<const Lark::ButtonWidget*>(child) || dynamic_cast<const Lark::Checkbox*>(child) ||
            dynamic_cast<const Lark::ListWidget*>(child) || dynamic_cast<const Lark::EditWidget*>(child) ||
            IsDragged(*child)) {
            controls.push_back(child);
        }
        CollectControls(*child, controls);
    }
}

}  // namespace

RandomPlayer::RandomPlayer(const std::string& gameFolder) : driver(gameFolder) {
    driver.arguments = " -nologo";
    driver.hasAudio = false;
    app = &driver.Launch<Tallis2App>();
}

Tallis2App& RandomPlayer::App() {
    if (!app || app->quitting) Relaunch();
    return *app;
}

void RandomPlayer::Relaunch() {
    ++relaunches;
    // A launch that fails has ended the game before.
    app = nullptr;
    app = &driver.Launch<Tallis2App>();
}

/// Now and then a little outside the window, where a drag may end.
Lark::Point RandomPlayer::Anywhere() {
    constexpr int kOutside = 40;
    if (random() % 32) return {static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight)};
    return {static_cast<int>(random() % (kWidth + 2 * kOutside)) - kOutside,
            static_cast<int>(random() % (kHeight + 2 * kOutside)) - kOutside};
}

void RandomPlayer::Post(const platform::Event& event) {
    driver.desktop.Post(event);
    ++posted;
    // Several events may come between two frames, as they do from a quick hand.
    constexpr int kEventsPerStep = 4;
    if (random() % kEventsPerStep == 0) Step();
}

/// Time passes unevenly between two events, so that they land in every phase of an update.
void RandomPlayer::Step() {
    constexpr int kMostSkippedMs = 30;
    constexpr int kMostRunMs = 12;
    driver.clock.Advance(random() % kMostSkippedMs);
    driver.Advance(1 + random() % kMostRunMs);
}

void RandomPlayer::Play(const std::string& name, int64_t events, uint32_t seed) {
    random.seed(seed);
    level = name;
    if (!test::EnterLevel(driver, App(), level)) return;
    constexpr int64_t kEventsPerHeartbeat = 1000;
    int64_t awayFor = 0;
    const int64_t start = posted;
    for (int64_t beaten = start; posted - start < events;) {
        if (heartbeat && posted - beaten >= kEventsPerHeartbeat) {
            beaten = posted;
            heartbeat();
        }
        if (App().GetCurrentLevelName() != level && ++awayFor > static_cast<int64_t>(random() % 64)) {
            awayFor = 0;
            if (!test::EnterLevel(driver, App(), level)) return;
        }
        Act();
    }
}

void RandomPlayer::Act() {
    const auto mouse = [](EventType type, Lark::Point at, MouseButton button = MouseButton::Left) {
        return platform::Event{.type = type, .x = at.x, .y = at.y, .button = button};
    };
    const auto key = [](EventType type, int code) { return platform::Event{.type = type, .key = code}; };
    const auto anyButton = [this] { return static_cast<MouseButton>(random() % 3); };
    const Lark::Point at = Anywhere();

    switch (random() % 20) {
        case 0:
        case 1:
        case 2:
        case 3: {  // A click, mostly with the left button.
            const MouseButton button = random() % 4 ? MouseButton::Left : anyButton();
            Post(mouse(EventType::MouseMove, at));
            Post(mouse(EventType::MouseDown, at, button));
            Post(mouse(EventType::MouseUp, at, button));
            break;
        }
        case 4: {
            platform::Event second = mouse(EventType::MouseDown, at);
            second.doubleClick = true;
            Post(mouse(EventType::MouseDown, at));
            Post(mouse(EventType::MouseUp, at));
            Post(second);
            Post(mouse(EventType::MouseUp, at));
            break;
        }
        case 5:
        case 6: {
            const Lark::Point to = Anywhere();
            const int steps = 1 + random() % 8;
            Post(mouse(EventType::MouseMove, at));
            Post(mouse(EventType::MouseDown, at));
            for (int step = 1; step <= steps; ++step)
                Post(mouse(EventType::MouseMove, at + (to - at) * step / steps));
            Post(mouse(EventType::MouseUp, to));
            break;
        }
        case 7: Post(mouse(random() % 2 ? EventType::MouseDown : EventType::MouseUp, at, anyButton())); break;
        case 8: Post(mouse(EventType::MouseMove, at)); break;
        case 9: {
            platform::Event wheel{.type = EventType::MouseWheel};
            wheel.wheelDelta = (static_cast<int>(random() % 5) - 2) * platform::kWheelNotch;
            Post(wheel);
            break;
        }
        case 10: {
            const int code = kKeys[random() % kKeys.size()];
            Post(key(EventType::KeyDown, code));
            if (random() % 4) Post(key(EventType::KeyUp, code));
            break;
        }
        case 11: {
            platform::Event typed{.type = EventType::Character};
            typed.character = U" aZ9\b\r\x1b\tä€"[random() % 11];
            Post(typed);
            break;
        }
        case 12: {
            platform::Event focus{.type = EventType::Activation};
            focus.gained = random() % 2;
            Post(focus);
            break;
        }
        case 13: PressMenuButton(); break;
        case 14: PressSomeButton(*App().GetWidgetManager()); break;
        case 15:
            if (random() % 2) {
                App().RestartLevel();
            } else {
                App().GotoLevelMap();
            }
            Step();
            break;
        case 16: driver.FastForward(random() % 1000); break;
        case 17: SwitchWindow(); break;
        default: Step(); break;
    }
}

void RandomPlayer::PressMenuButton() {
    Post({.type = EventType::KeyDown, .key = platform::kKeyReturn});
    Post({.type = EventType::KeyUp, .key = platform::kKeyReturn});
    driver.FastForward(random() % 600);
    if (const auto* menu = test::FindWidget<GameMenuBoard>(*App().GetWidgetManager())) PressSomeButton(*menu);
}

void RandomPlayer::PressSomeButton(const Lark::WidgetContainer& container) {
    std::vector<const Lark::Widget*> controls;
    CollectControls(container, controls);
    if (controls.empty()) return;
    const Lark::Widget& control = *controls[random() % controls.size()];
    const auto inside = [&] {
        const Lark::Point corner = control.GetAbsPos();
        return corner + Lark::Point{static_cast<int>(random() % std::max(1, control.width)),
                                    static_cast<int>(random() % std::max(1, control.height))};
    };
    // A slider is grabbed somewhere and pulled, a list is clicked on one of its lines.
    const bool dragged = IsDragged(control);
    const Lark::Point at =
        dragged || dynamic_cast<const Lark::ListWidget*>(&control) ? inside() : test::MiddleOf(control);
    const Lark::Point to = dragged ? inside() : at;
    Post({.type = EventType::MouseMove, .x = at.x, .y = at.y});
    Post({.type = EventType::MouseDown, .x = at.x, .y = at.y});
    if (dragged) Post({.type = EventType::MouseMove, .x = to.x, .y = to.y});
    Post({.type = EventType::MouseUp, .x = to.x, .y = to.y});
}

/// The player leaves the window for a while, changes its mode, or, rarely, closes it.
void RandomPlayer::SwitchWindow() {
    constexpr int kCloseOneIn = 50;
    switch (random() % 4) {
        case 0:
        case 1:
            Post({.type = EventType::Sized, .state = platform::WindowState::Minimised});
            Post({.type = EventType::Activation, .gained = false});
            Step();
            Post({.type = EventType::Sized, .state = platform::WindowState::Normal});
            Post({.type = EventType::Activation, .gained = true});
            break;
        case 2:
            // Alt with Return asks for the other screen mode.
            Post({.type = EventType::KeyDown, .key = platform::kKeyReturn, .system = true});
            Post({.type = EventType::KeyUp, .key = platform::kKeyReturn, .system = true});
            break;
        default:
            if (random() % kCloseOneIn == 0) {
                random() % 2 ? Post({.type = EventType::Close})
                             : Post({.type = EventType::KeyDown, .key = platform::kKeyF4, .system = true});
            }
            break;
    }
}

void RandomPlayer::Calm() {
    const Lark::Point at = Anywhere();
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        driver.Send({.type = EventType::MouseUp, .x = at.x, .y = at.y, .button = button});
    }
    for (const int code : kKeys) driver.Send({.type = EventType::KeyUp, .key = code});
    driver.Send({.type = EventType::Sized, .state = platform::WindowState::Normal});
    driver.Send({.type = EventType::Activation, .gained = true});
    // What the player holds goes back to the satchel.
    driver.Click(at, MouseButton::Right);
    driver.FastForward(1000);
}

bool RandomPlayer::LeaveByMenu() {
    constexpr int kTries = 40;
    constexpr Lark::Point kCorner{2, 2};
    for (int round = 0; round < kTries && App().GetCurrentLevelName() == level; ++round) {
        Lark::WidgetManager& manager = *App().GetWidgetManager();
        const BaseBoard* board = App().GetCurrentBoard();
        // The front-most dialog takes the clicks: the options or a question may lie over the menu.
        if (const auto* dialog = test::FindWidget<BoardDialog>(manager)) {
            const Lark::Widget* button = nullptr;
            for (const char* name :
                 {"main_menu_button", "ok_button", "ok", "continue_button", "cancel_button", "close"}) {
                if (!button) button = dialog->FindControl(name);
            }
            driver.Click(button ? test::MiddleOf(*button) : kCorner);
        } else if (board && board->IsStoryOrTutorialShowing()) {
            driver.Click(kCorner);
        } else {
            driver.PressKey(platform::kKeyReturn);
        }
        driver.FastForward(600);
    }
    if (App().GetCurrentLevelName() != level) return true;
    Describe();
    return false;
}

void RandomPlayer::Describe() {
    std::string widgets;
    for (const Lark::Widget* widget : App().GetWidgetManager()->children) {
        widgets += std::string(" ") + typeid(*widget).name() + (widget->visible ? "" : "(hidden)");
    }
    const BaseBoard* board = App().GetCurrentBoard();
    const Lark::Widget* focus = App().GetWidgetManager()->focusWidget;
    std::fprintf(stderr, "STRESS stuck in %s: paused=%d locked=%d focus=%s widgets:%s\n", level.c_str(),
                 board && board->IsPaused(), App().IsInputLocked(), focus ? typeid(*focus).name() : "-",
                 widgets.c_str());
    if (const char* folder = std::getenv("TALLIS_FRAMES"))
        driver.SavePng(std::string(folder) + "/stuck-" + level + ".png");
}

}  // namespace stress
