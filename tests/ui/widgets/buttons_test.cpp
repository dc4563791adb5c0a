#include <gmock/gmock.h>

#include "probe.h"
#include "support/widget_stage.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/dialog_button.h"

namespace Lark {
namespace {

using test::Events;
using test::LooksLike;

class Buttons : public testing::Test, public ButtonListener, public CheckboxListener {
protected:
    static constexpr Point kOn{15, 15};
    static constexpr Point kOff{100, 100};
    static constexpr uint32_t kNormal = 0xFF0000, kOver = 0x00FF00, kDown = 0x0000FF, kDisabled = 0x808080;

    Buttons() {
        stage.Add(background, {0, 0, 320, 240});
        states.Create(48, 12);
        Graphics g(&states);
        int left = 0;
        for (const uint32_t color : {kNormal, kOver, kDown, kDisabled}) {
            g.SetColor(Color(color));
            g.FillRect(std::exchange(left, left + 12), 0, 12, 12);
        }
    }

    void AddWithCels(ButtonWidget& added) {
        added.normalImage = &states;
        added.normalRect = {0, 0, 12, 12};
        added.overRect = {12, 0, 12, 12};
        added.downRect = {24, 0, 12, 12};
        added.disabledRect = {36, 0, 12, 12};
        stage.Add(added, {10, 10, 12, 12});
    }

    void OnButtonPress(int /*id*/) override { heard.push_back("press"); }
    void OnButtonDepress(int /*id*/) override { heard.push_back("click"); }
    void OnButtonDownTick(int /*id*/) override { heard.push_back("tick"); }
    void OnCheckboxChecked(int /*id*/, bool checked) override { heard.push_back(checked ? "on" : "off"); }

    test::WidgetStage stage;
    test::Probe background{Color::Black};
    MemoryImage states;
    ButtonWidget button{1, this};
    Events heard;
};

TEST_F(Buttons, AClickIsAReleaseOverTheButtonWhileTheApplicationIsActive) {
    stage.Add(button, {10, 10, 12, 12});
    stage.Drag(kOn, kOff);
    EXPECT_EQ(std::exchange(heard, {}), Events{"press"});

    stage.Press(kOn, kRightClick);
    EXPECT_EQ(stage.cursor, CursorKind::Pressed);
    stage.Update();
    stage.MoveTo(kOff);
    stage.Update();
    stage.Release(kOn, kRightClick);
    EXPECT_EQ(std::exchange(heard, {}), (Events{"press", "tick", "click"}));

    stage.Press(kOn);
    stage.manager.OnAppFocusLost();
    stage.Release(kOn);
    EXPECT_EQ(heard, Events{"press"});
}

TEST_F(Buttons, EachStateShowsItsCel) {
    DialogButton boxed(&states, 2, this);
    for (ButtonWidget* shown : {&button, static_cast<ButtonWidget*>(&boxed)}) {
        AddWithCels(*shown);
        EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kNormal));
        stage.MoveTo(kOn);
        EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kOver));
        stage.Press(kOn);
        EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kDown));
        shown->SetDisabled(true);
        EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kDisabled));
        stage.Release(kOff);
    }
}

TEST_F(Buttons, TheOverImageFadesInAndOut) {
    AddWithCels(button);
    button.overAlphaFadeInSpeed = 0.1;
    stage.MoveTo(kOn);
    stage.Update(5);
    EXPECT_NEAR(stage.ColorAt(kOn) >> 16, 128, 3);
    stage.Update(5);
    EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kOver));
    stage.MoveTo(kOff);
    EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kNormal));

    button.overAlphaFadeOutSpeed = 0.25;
    stage.MoveTo(kOn);
    stage.MoveTo(kOff);
    stage.Update(3);
    EXPECT_EQ(button.overAlpha, 0.25);
}

TEST_F(Buttons, AnInvertedPlainButtonLooksPressedUntilItIsHeld) {
    button.inverted = true;
    stage.Add(button, {10, 10, 12, 12});
    EXPECT_EQ(stage.ColorAt({10, 10}), 0x000000u);
    EXPECT_EQ(stage.ColorAt({11, 11}), 0x848484u);
    stage.Press(kOn);
    EXPECT_EQ(stage.ColorAt({10, 10}), 0xFFFFFFu);
    EXPECT_EQ(stage.ColorAt({20, 20}), 0x848484u);
}

TEST_F(Buttons, ACheckboxTogglesOnAnyPress) {
    Checkbox box(&states, 3, this);
    box.uncheckedRect = {0, 0, 12, 12};
    box.checkedRect = {12, 0, 12, 12};
    stage.Add(box, {10, 10, 12, 12});
    stage.Click(kOn, kRightClick);
    EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kOver));
    box.SetChecked(false, false);
    EXPECT_THAT(stage.ColorAt(kOn), LooksLike(kNormal));
    EXPECT_EQ(heard, Events{"on"});
}

}  // namespace
}  // namespace Lark
