// Through the story and the tutorials of every level, from its opening through its play to its close, every
// bubble and arrow lies on the screen and covers no button or tab, and the portraits leave the dialog's own
// buttons free. Nor does the journal cut through the map's title.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "boards/draw_on_top_helper.h"
#include "game/cursor_widget.h"
#include "game/screens/menu_screen.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/texts.h"
#include "story/bubble.h"
#include "story/dialog_sequence.h"
#include "story/tool_tip_shadow.h"
#include "support/level_start.h"
#include "ui/widgets/button_widget.h"
#include "ui/widgets/widget_manager.h"

namespace {

using test::Describe;
using test::IsWithin;
using test::OnScreen;
using test::Shown;

class Overlaps : public Play, public testing::WithParamInterface<std::string> {
protected:
    static constexpr int kLookEvery = 25;  // Updates.

    /// Clicks through what is told until nothing has been for a while, looking at each step when it is shown.
    void ReadStory(const std::string& part) {
        for (int step = 0, quiet = 0; quiet < 2500 && !HasLeftLevel(); ++step) {
            ASSERT_LT(step, 200) << "the " << part << " story never ends";
            const bool showing = app.GetCurrentBoard() && app.GetCurrentBoard()->IsStoryOrTutorialShowing();
            if (showing) {
                driver.FastForward(1500);  // Until the bubble has grown and the portraits stand still.
                const std::string name = part + " " + std::to_string(step);
                Snap(name);
                ExpectNothingCovered(name);
                driver.Click(kCorner);
            }
            quiet = showing ? 0 : quiet + 250;
            driver.FastForward(250);
        }
    }

    /// Where the bubbles and the speakers stand, and what the bubbles say.
    [[nodiscard]] std::string WhatIsTold() const {
        const Lark::WidgetManager& manager = *app.GetWidgetManager();
        std::string told;
        for (const Bubble* bubble : Shown<Bubble>(manager)) told += Describe(OnScreen(*bubble));
        for (const DialogSequence* dialog : Shown<DialogSequence>(manager)) {
            for (int index = 0; const Character* character = dialog->GetStage().Get(index); ++index) {
                if (character->IsOnStage())
                    told += character->name + std::to_string(character->onStage.x) + "," +
                            std::to_string(character->onStage.y);
            }
        }
        return told;
    }

    void ExpectNothingCovered(const std::string& step) {
        const Lark::WidgetManager& manager = *app.GetWidgetManager();
        std::vector<const Lark::ButtonWidget*> buttons = Shown<Lark::ButtonWidget>(manager);
        // A button that cannot be pressed yet is still on show; and so are the panel's tabs.
        std::vector<const Lark::Widget*> shown(buttons.begin(), buttons.end());
        for (const TabButton* tab : Shown<TabButton>(manager)) shown.push_back(tab);
        std::erase_if(buttons, [](const Lark::ButtonWidget* button) { return button->disabled; });
        // A dialog's answers stand on its bubble, as part of what it says.
        std::erase_if(shown, [&](const Lark::Widget* button) {
            return std::ranges::any_of(Shown<Bubble>(manager), [&](const Bubble* bubble) {
                return OnScreen(*bubble).Encloses(OnScreen(*button));
            });
        });
        // A tip's arrow may point at a button in the spotlight, which is what it explains.
        std::vector<Lark::Rect> spots;
        for (const ToolTipShadowWidget* shadow : Shown<ToolTipShadowWidget>(manager))
            spots.push_back(shadow->GetSpotRect());
        for (const BubbleArrow* arrow : Shown<BubbleArrow>(manager)) {
            EXPECT_TRUE(app.GetScreenRect().Encloses(OnScreen(*arrow)))
                << step << ": an arrow " << Describe(OnScreen(*arrow)) << " leaves the screen";
            for (const Lark::Widget* button : shown) {
                const Lark::Rect place = OnScreen(*button);
                if (!OnScreen(*arrow).Intersects(place) ||
                    std::ranges::any_of(spots, [&](const Lark::Rect& spot) { return spot.Encloses(place); }))
                    continue;
                ADD_FAILURE() << step << ": an arrow " << Describe(OnScreen(*arrow)) << " covers a "
                              << typeid(*button).name() << " " << Describe(place);
            }
        }
        for (const Bubble* bubble : Shown<Bubble>(manager)) {
            EXPECT_TRUE(app.GetScreenRect().Encloses(OnScreen(*bubble)))
                << step << ": a bubble " << Describe(OnScreen(*bubble)) << " leaves the screen";
            for (const Lark::Widget* button : shown) {
                if (IsWithin(*button, *bubble) || !OnScreen(*bubble).Intersects(OnScreen(*button))) continue;
                ADD_FAILURE() << step << ": a bubble " << Describe(OnScreen(*bubble)) << " covers a "
                              << typeid(*button).name() << " " << Describe(OnScreen(*button));
            }
        }
        const std::string skip = app.GetTexts().GetText("BUTTON_SKIP_DIALOG");
        const std::vector<const DialogSequence*> dialogs = Shown<DialogSequence>(manager);
        for (const DialogSequence* dialog : dialogs) {
            for (int index = 0; const Character* character = dialog->GetStage().Get(index); ++index) {
                if (!character->IsOnStage()) continue;
                const Lark::PointF half = character->GetCenterOffset();
                const Lark::Rect portrait{character->onStage.x - half.x, character->onStage.y - half.y,
                                          2 * half.x, 2 * half.y};
                EXPECT_TRUE(app.GetScreenRect().Encloses(portrait))
                    << step << ": " << character->name << " " << Describe(portrait)
                    << " is cut by the screen's edge";
                for (const Lark::ButtonWidget* button : buttons) {
                    if (button->label != skip || !portrait.Intersects(OnScreen(*button))) continue;
                    ADD_FAILURE() << step << ": " << character->name << " " << Describe(portrait)
                                  << " stands behind the button \"" << button->label << "\" "
                                  << Describe(OnScreen(*button));
                }
                ExpectInFrontOfTheBoard(step, *character, portrait, dialogs);
            }
            ExpectSpeakersUncovered(step, *dialog);
        }
    }

    /// Where the speakers are drawn whole, the frame shows them, but for the bubbles, the dialog's buttons
    /// and the pointer: no panel, list, number or button of the board is drawn over them.
    void ExpectSpeakersUncovered(const std::string& step, const DialogSequence& dialog) {
        const Lark::WidgetManager& manager = *app.GetWidgetManager();
        std::vector<Lark::Rect> over;
        for (const Bubble* bubble : Shown<Bubble>(manager)) over.push_back(OnScreen(*bubble));
        for (const BubbleArrow* arrow : Shown<BubbleArrow>(manager)) over.push_back(OnScreen(*arrow));
        for (const auto* button : {dialog.skipButton.get(), dialog.nextButton.get(), dialog.yesButton.get(),
                                   dialog.noButton.get()}) {
            if (button && button->parent && button->visible) over.push_back(OnScreen(*button));
        }
        constexpr int kPointerSize = 64;  // The pointer's picture, wherever the pointer is.
        over.push_back({manager.lastMouseX - kPointerSize, manager.lastMouseY - kPointerSize,
                        2 * kPointerSize, 2 * kPointerSize});
        const ImageLib::Image frame = driver.Frame();
        ImageCanvas speakers(frame.width, frame.height);
        dialog.GetStage().Draw(&speakers.graphics);
        const uint32_t* own = speakers.image->ReadBits();
        int whole = 0;
        int covered = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const uint32_t pixel = own[y * frame.width + x];
                if (pixel >> 24 != 0xFF ||
                    std::ranges::any_of(over, [&](const Lark::Rect& rect) { return rect.Contains(x, y); }))
                    continue;
                ++whole;
                const uint32_t shown = frame.pixels[y * frame.width + x];
                for (const int shift : {0, 8, 16}) {
                    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                                 static_cast<int>((shown >> shift) & 0xFF)) > 8) {
                        ++covered;
                        break;
                    }
                }
            }
        }
        EXPECT_LE(covered, whole / 100)
            << step << ": " << covered << " of the speakers' " << whole << " pixels are drawn over";
    }

    /// The board draws the speakers of its story on its front layer: nothing of the board's own may lie over
    /// them there, only the dialogs with their bubbles and buttons.
    void ExpectInFrontOfTheBoard(const std::string& step, const Character& character,
                                 const Lark::Rect& portrait,
                                 const std::vector<const DialogSequence*>& dialogs) {
        const Lark::WidgetManager& manager = *app.GetWidgetManager();
        const std::vector<const DrawOnTopButBelowDialogsHelper*> fronts =
            Shown<DrawOnTopButBelowDialogsHelper>(manager);
        ASSERT_EQ(fronts.size(), 1u) << step;
        const auto ofADialog = [&](const Lark::Widget& widget) {
            for (const DialogSequence* dialog : dialogs) {
                if (&widget == dialog) return true;
                for (const auto* button : {dialog->skipButton.get(), dialog->nextButton.get(),
                                           dialog->yesButton.get(), dialog->noButton.get()}) {
                    if (&widget == button || IsWithin(widget, *button)) return true;
                }
            }
            // The pointer, too, goes over everything.
            return dynamic_cast<const Bubble*>(&widget) || dynamic_cast<const BubbleArrow*>(&widget) ||
                   dynamic_cast<const CursorWidget*>(&widget) ||
                   std::ranges::any_of(Shown<Bubble>(manager),
                                       [&](const Bubble* bubble) { return IsWithin(widget, *bubble); });
        };
        for (const Lark::Widget* widget : Shown<Lark::Widget>(manager)) {
            if (widget == fronts.front() || !manager.IsBelow(fronts.front(), widget) || ofADialog(*widget) ||
                !portrait.Intersects(OnScreen(*widget)))
                continue;
            ADD_FAILURE() << step << ": " << typeid(*widget).name() << " " << Describe(OnScreen(*widget))
                          << " lies over " << character.name << " " << Describe(portrait);
        }
    }
};

}  // namespace

TEST_P(Overlaps, NothingCoversAButtonThroughTheStoryAndTheTutorials) {
    Open(GetParam());
    ReadStory("opening");
    Snap("play");
    ExpectNothingCovered("in play");
    // Whatever is told while the level is played, once its bubbles and portraits have come to rest.
    std::string lastLook;
    std::string looked;
    int looks = 0;
    bool looking = false;
    decltype(app.updateCount) nextLook = 0;
    driver.ListenToFrames([&](double) {
        if (looking || app.updateCount < nextLook || !app.GetCurrentBoard() || HasLeftLevel() ||
            !app.GetCurrentBoard()->IsStoryOrTutorialShowing())
            return;
        nextLook = app.updateCount + kLookEvery;
        const std::string look = WhatIsTold();
        if (look != lastLook) {
            lastLook = look;
            return;
        }
        if (look == looked) return;
        looked = look;
        looking = true;
        const std::string name = "told " + std::to_string(++looks);
        Snap(name);
        ExpectNothingCovered("in play, " + name);
        looking = false;
    });
    (this->*Solutions().at(GetParam()))();
    driver.ListenToFrames({});
    // The story that closes the level, up to the way out.
    const std::string continueLabel = app.GetTexts().GetText("BUTTON_CONTINUE");
    for (int step = 0; step < 300 && !HasLeftLevel(); ++step) {
        test::AwaitBuild(driver, app);
        if (!app.GetCurrentBoard()) {
            // The way to the next level may lead off the board.
        } else if (app.GetCurrentBoard()->IsStoryOrTutorialShowing()) {
            driver.FastForward(1500);
            const std::string name = "closing " + std::to_string(step);
            Snap(name);
            ExpectNothingCovered(name);
            driver.Click(kCorner);
        } else if (const Lark::Widget* button = FindButton(*app.GetWidgetManager(), continueLabel)) {
            Click(*button);
        }
        driver.FastForward(250);
    }
    LeaveWon();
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

TEST_F(Play, AStoryDimsACountAsItsCaption) {
    struct Counter {
        const char* level;
        Lark::Rect caption;  // Where the panel's picture bears the caption, and where the count shows.
        Lark::Rect count;
    };
    for (const Counter& counter : {Counter{"CELLAR_DOG", {70, 668, 60, 20}, {70, 706, 60, 20}},
                                   Counter{"PARLOUR_DRESSERS", {48, 648, 56, 20}, {160, 648, 60, 20}}}) {
        SCOPED_TRACE(counter.level);
        const auto brightness = [](const ImageLib::Image& frame, const Lark::Rect& rect) {
            double sum = 0;
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                for (int x = rect.x; x < rect.x + rect.width; ++x) {
                    const uint32_t pixel = frame.pixels[y * frame.width + x];
                    sum += std::max({pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF});
                }
            }
            return sum / (rect.width * rect.height);
        };
        Open(counter.level);
        driver.FastForward(1500);
        ASSERT_TRUE(app.GetCurrentBoard()->IsStoryOrTutorialShowing());
        const ImageLib::Image told = driver.Frame();
        ReadOn();
        const ImageLib::Image played = driver.Frame();
        const double caption = brightness(told, counter.caption) / brightness(played, counter.caption);
        const double count = brightness(told, counter.count) / brightness(played, counter.count);
        EXPECT_NEAR(count, caption, 0.15)
            << "the caption keeps " << caption << " of its light, its count " << count;
    }
}
