// Through the story and the tutorials of every level, every bubble lies on the screen and covers no button
// that the player may press, and the portraits leave the dialog's own buttons free. Nor does the journal cut
// through the map's title.

#include <string>
#include <vector>

#include "game/screens/menu_screen.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/texts.h"
#include "story/bubble.h"
#include "story/dialog_sequence.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::Describe;
using test::OnScreen;
using test::Shown;

bool IsWithin(const Lark::Widget& widget, const Lark::Widget& outer) {
    for (const Lark::WidgetContainer* parent = widget.parent; parent; parent = parent->parent) {
        if (parent == &outer) return true;
    }
    return false;
}

class Overlaps : public Play, public testing::WithParamInterface<std::string> {
protected:
    void ExpectNothingCovered(const std::string& step) {
        const Lark::WidgetManager& manager = *app.GetWidgetManager();
        std::vector<const Lark::ButtonWidget*> buttons = Shown<Lark::ButtonWidget>(manager);
        std::erase_if(buttons, [](const Lark::ButtonWidget* button) { return button->disabled; });
        for (const BubbleArrow* arrow : Shown<BubbleArrow>(manager)) {
            EXPECT_TRUE(app.GetScreenRect().Encloses(OnScreen(*arrow)))
                << step << ": an arrow " << Describe(OnScreen(*arrow)) << " leaves the screen";
        }
        for (const Bubble* bubble : Shown<Bubble>(manager)) {
            EXPECT_TRUE(app.GetScreenRect().Encloses(OnScreen(*bubble)))
                << step << ": a bubble " << Describe(OnScreen(*bubble)) << " leaves the screen";
            for (const Lark::ButtonWidget* button : buttons) {
                if (IsWithin(*button, *bubble) || !OnScreen(*bubble).Intersects(OnScreen(*button))) continue;
                ADD_FAILURE() << step << ": a bubble " << Describe(OnScreen(*bubble))
                              << " covers the button \"" << button->label << "\" "
                              << Describe(OnScreen(*button));
            }
        }
        const std::string skip = app.GetTexts().GetText("BUTTON_SKIP_DIALOG");
        for (const DialogSequence* dialog : Shown<DialogSequence>(manager)) {
            for (int index = 0; const Character* character = dialog->GetStage().Get(index); ++index) {
                if (!character->IsOnStage()) continue;
                const Lark::PointF half = character->GetCenterOffset();
                const Lark::Rect portrait{character->onStage.x - half.x, character->onStage.y - half.y,
                                          2 * half.x, 2 * half.y};
                for (const Lark::ButtonWidget* button : buttons) {
                    if (button->label != skip || !portrait.Intersects(OnScreen(*button))) continue;
                    ADD_FAILURE() << step << ": " << character->name << " " << Describe(portrait)
                                  << " stands behind the button \"" << button->label << "\" "
                                  << Describe(OnScreen(*button));
                }
            }
        }
    }
};

}  // namespace

TEST_P(Overlaps, NothingCoversAButtonThroughTheStoryAndTheTutorials) {
    Open(GetParam());
    for (int step = 0, quiet = 0; quiet < 2500 && !HasLeftLevel(); ++step) {
        ASSERT_LT(step, 200) << "the story never ends";
        const bool showing = app.GetCurrentBoard()->IsStoryOrTutorialShowing();
        if (showing) {
            driver.FastForward(1500);  // Until the bubble has grown and the portraits stand still.
            Snap(std::to_string(step));
            ExpectNothingCovered("step " + std::to_string(step));
            driver.Click(kCorner);
        }
        quiet = showing ? 0 : quiet + 250;
        driver.FastForward(250);
    }
    Snap("play");
    ExpectNothingCovered("in play");
}

INSTANTIATE_TEST_SUITE_P(Play, Overlaps, testing::ValuesIn(test::SampleLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(Play, TheJournalLeavesTheMapsTitleWhole) {
    const auto press = [&](Lark::Widget* screen, const char* control) {
        Click(*dynamic_cast<MenuScreen&>(*screen).FindControl(control));
        driver.FastForward(1500);
    };
    driver.FastForward(100);
    press(app.GetCurrentScreen(), "map");
    Snap("map");
    // The title: the first band of rows, below the chart's frame, with its dark red letters.
    const ImageLib::Image map = driver.Frame();
    const auto hasTitleInk = [&](int y) {
        for (int x = map.width / 5; x < map.width * 4 / 5; ++x) {
            const uint32_t pixel = map.pixels[y * map.width + x];
            const int red = (pixel >> 16) & 0xFF;
            if (red > 80 && red < 150 && ((pixel >> 8) & 0xFF) < 70 && (pixel & 0xFF) < 80) return true;
        }
        return false;
    };
    constexpr int kBelowTheFrame = 46;
    int top = kBelowTheFrame;
    while (top < map.height / 4 && !hasTitleInk(top)) ++top;
    int bottom = top;
    while (bottom < map.height / 4 && hasTitleInk(bottom)) ++bottom;
    const Lark::Rect title{map.width / 5, top, map.width * 3 / 5, bottom - top};
    ASSERT_GT(title.height, 10) << "the map shows its title";

    press(app.GetCurrentScreen(), "journal");
    ASSERT_TRUE(app.IsJournalOpen());
    Snap("journal");
    // Behind the journal's shade the map is dark; the journal itself is bright.
    const ImageLib::Image shaded = driver.Frame();
    for (int y = title.y; y < title.Bottom(); ++y) {
        int bright = 0;
        for (int x = title.x; x < title.Right(); ++x)
            bright += ((shaded.pixels[y * shaded.width + x] >> 16) & 0xFF) > 110;
        EXPECT_EQ(bright, 0) << "the journal's edge crosses the title at row " << y;
    }
}
