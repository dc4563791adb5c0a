#include <gmock/gmock.h>

#include "probe.h"
#include "support/widget_stage.h"

namespace Lark {
namespace {

using test::Events;
using test::Probe;

class WidgetInput : public testing::Test {
protected:
    WidgetInput() {
        stage.Add(left, {10, 10, 50, 50});
        stage.Add(right, {100, 10, 50, 50});
    }

    test::WidgetStage stage;
    WidgetManager& manager = stage.manager;
    Probe left, right;
};

TEST_F(WidgetInput, ThePressedWidgetKeepsTheMouseUntilItsLastButtonIsUp) {
    stage.Press({20, 20});
    stage.MoveTo({25, 20});
    stage.Press({110, 20}, kRightClick);
    right.Take();
    stage.Release({110, 20});
    EXPECT_EQ(manager.pressedWidget, &left);
    stage.Release({30, 20}, kRightClick);
    EXPECT_EQ(left.Take(),
              (Events{"enter", "left down 10,10", "drag 15,10", "drag 100,10", "leave", "right down 100,10",
                      "left up 100,10", "drag 20,10", "enter", "right up 20,10"}));
    EXPECT_EQ(manager.pressedWidget, nullptr);
}

TEST_F(WidgetInput, APressOnNothingSuppressesHovering) {
    stage.Press({80, 20});
    stage.MoveTo({20, 20});
    EXPECT_EQ(left.Take(), Events{});
    stage.Release({20, 20});
    EXPECT_EQ(left.Take(), Events{"enter"});
}

TEST_F(WidgetInput, ANestedWidgetGetsEverythingInItsOwnCoordinates) {
    Probe child;
    child.Resize(5, 5, 20, 20);
    right.AddWidget(&child);
    stage.Drag({106, 17}, {108, 19});
    stage.Press({108, 19}, kMiddleClick);
    child.SetDisabled(true);
    EXPECT_EQ(child.Take(), (Events{"enter", "left down 1,2", "drag 3,4", "left up 3,4", "middle down 3,4",
                                    "leave", "middle up 3,4"}));
    child.SetDisabled(false);
    EXPECT_EQ(child.Take(), Events{"enter"});
}

TEST_F(WidgetInput, ARemovedWidgetIsForgottenEvenIfItsRemovalStirsTheTree) {
    struct Restless : Probe {
        void OnRemovedFromManager(WidgetManager* from) override { from->RefreshMouseOver(); }
    } restless;
    stage.Add(restless, {10, 10, 50, 50});
    stage.MoveTo({20, 20});
    manager.SetFocus(&restless);
    manager.RemoveWidget(&restless);
    EXPECT_NE(manager.overWidget, &restless);
    EXPECT_EQ(manager.focusWidget, nullptr);
    EXPECT_FALSE(restless.isOver);
}

TEST_F(WidgetInput, FocusFollowsClicksAndTabLinks) {
    left.acceptsFocus = true;
    left.tabNext = &right;
    right.tabPrev = &left;
    stage.Click({20, 20});
    stage.Click({110, 20});
    EXPECT_EQ(manager.focusWidget, &left);
    stage.Tap(platform::kKeyTab);
    stage.Tap(platform::kKeyTab);
    EXPECT_EQ(manager.focusWidget, &right);
    stage.Tap(platform::kKeyTab, platform::kKeyShift);
    EXPECT_EQ(manager.focusWidget, &left);
}

TEST_F(WidgetInput, ControlTabGoesElsewhereAndDeactivationLiftsHeldKeys) {
    manager.SetFocus(&left);
    manager.defaultTabWidget = &right;
    for (const int key : {65, 17, 9, 300, -1}) manager.KeyDown(key);
    manager.KeyChar('\t');
    manager.OnAppFocusLost();
    manager.OnAppFocusGained();
    EXPECT_EQ(left.Take(), (Events{"focus", "key up 17", "key up 65", "blur", "focus"}));
    EXPECT_EQ(right.Take(), Events{"char 9"});
}

TEST_F(WidgetInput, APopupGoesWithAPressOutsideIt) {
    manager.popupWidget = &right;
    stage.Click({110, 20});
    EXPECT_TRUE(manager.HasWidget(&right));
    stage.Click({20, 20});
    EXPECT_FALSE(manager.HasWidget(&right));
}

TEST_F(WidgetInput, WindowPointsMapIntoThePlayArea) {
    manager.SetMouseMapping({240, 0, 1440, 1080}, {0, 0, 1024, 768});
    Point at{960, 1079};
    manager.MapMousePoint(at.x, at.y);
    EXPECT_EQ(at, (Point{512, 767}));
}

TEST_F(WidgetInput, ModalLayersClosedOutOfOrderStillGiveTheFocusBack) {
    Probe first, second;
    manager.SetFocus(&left);
    for (Probe* modal : {&first, &second}) {
        stage.Add(*modal, {200, 100, 10, 10});
        manager.PushModalLayerDefault(modal);
        manager.SetFocus(modal);
    }
    manager.RemoveWidget(&first);
    manager.PopModalLayer(&first);
    EXPECT_EQ(manager.GetWidgetAt(20, 20).widget, nullptr);
    manager.RemoveWidget(&second);
    manager.PopModalLayer(&second);
    EXPECT_EQ(manager.GetWidgetAt(20, 20).widget, &left);
    EXPECT_EQ(left.Take(), (Events{"focus", "blur", "focus"}));
}

}  // namespace
}  // namespace Lark
