// A screen for dialogs and tutorials, with a board that notes what they ask of it and report to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/story_board.h"
#include "support/fake_game.h"
#include "support/widget_stage.h"
#include "ui/widgets/button_widget.h"

namespace test {

class StoryFixture : public testing::Test, public StoryBoard, public ToolTipSequenceHandler {
protected:
    static constexpr Lark::Point kAnywhere{5, 760};

    StoryFixture() { game.widgetManager = &screen.manager; }

    void SetPanelRequest(unsigned parts, bool on) override { panel = on ? panel | parts : panel & ~parts; }
    void LendSkipButton(PanelPart /*part*/, Lark::ButtonWidget* button) override { lent = button; }
    void ForgetSkipButton(Lark::ButtonWidget* button) override {
        if (lent == button) lent = nullptr;
    }
    void SetSceneCovered(bool covered) override { covers += covered ? 1 : -1; }
    void ShowTutorialSpot(const std::string& event) override { reports.push_back(event); }
    void BlockTutorials() override { reports.emplace_back("blocked"); }
    [[nodiscard]] bool TakesMoves() const override { return false; }
    void OnSequenceFinished(int /*index*/) override { reports.emplace_back("finished"); }
    void OnSequenceFrame(int /*index*/, int group, int frame) override {
        reports.push_back(std::to_string(group) + "." + std::to_string(frame));
    }

    /// Where the widgets of that class lie, from back to front.
    template <class Kind>
    std::vector<Lark::Rect> RectsOf() const {
        std::vector<Lark::Rect> rects;
        for (Lark::Widget* widget : screen.manager.children) {
            if (dynamic_cast<Kind*>(widget)) rects.push_back(widget->GetRect());
        }
        return rects;
    }
    void ClickOn(const Lark::Widget& widget) { screen.Click({widget.x + 5, widget.y + 5}); }
    /// Shows the lent button, as a panel would, and presses it.
    void PressSkip(Lark::ButtonWidget& button) {
        ASSERT_EQ(lent, &button);
        screen.manager.AddWidget(&button);
        ClickOn(button);
        screen.manager.RemoveWidget(&button);
    }

    WidgetStage screen{1024, 768};
    FakeGame game;
    unsigned panel = 0;
    Lark::ButtonWidget* lent = nullptr;
    int covers = 0;
    std::vector<std::string> reports;
};

}  // namespace test
