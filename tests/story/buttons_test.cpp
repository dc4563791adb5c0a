#include <gmock/gmock.h>

#include <memory>

#include "story/buttons/four_state_button.h"
#include "story/widget_slide_animator.h"
#include "story_fixture.h"

namespace {

using Lark::CursorKind;
using test::LooksLike;

class ButtonTest : public test::StoryFixture {
protected:
    ButtonTest() {
        game.AddPicture("red", 60, 20, 0xFFFF0000);
        game.AddPicture("blue", 60, 20, 0xFF0000FF);
        button = ButtonDesc::LoadFromXml(
                     game.Element("B", R"(<B normal_image="red" hover_image="blue" xy="824 50"/>)"))
                     .CreateButton(1, &listener);
    }
    void Run(int steps) {
        for (int step = 0; step < steps; ++step) animator.Update(0.01f);
    }

    struct : Lark::ButtonListener {
    } listener;
    std::unique_ptr<FourStateButton> button;
    WidgetSlideAnimator animator;
};

TEST_F(ButtonTest, AnswersThePointerWithPictureCursorAndSound) {
    screen.manager.AddWidget(button.get());
    screen.MoveTo({830, 55});
    EXPECT_THAT(screen.ColorAt({830, 55}), LooksLike(0x0000FF));
    EXPECT_EQ(screen.cursor, CursorKind::Clickable);
    screen.Press({830, 55});
    EXPECT_THAT(screen.ColorAt({830, 55}), LooksLike(0xFF0000)) << "it has no picture for a press";
    EXPECT_EQ(screen.cursor, CursorKind::Pressed);
    EXPECT_THAT(game.sounds.played, testing::ElementsAre("buttonhover", "buttonclick"));
}

TEST_F(ButtonTest, ReversedSlideKeepsItsHome) {
    animator.Slide(button.get(), true, true);
    EXPECT_EQ(button->x, 1024);
    Run(50);
    animator.Slide(button.get(), true, true);
    EXPECT_NEAR(button->x, 924, 1);

    animator.Slide(button.get(), false, true);
    Run(50);
    EXPECT_NEAR(button->x, 974, 1);
    Run(51);
    EXPECT_FALSE(button->parent || button->visible);

    animator.Slide(button.get(), true, true);
    Run(101);
    EXPECT_EQ(button->x, 824);
    EXPECT_TRUE(button->parent && button->visible);
}

}  // namespace
