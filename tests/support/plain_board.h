// The smallest of levels: a click on its goal wins it. It notes what the board base reports to it.
#pragma once

#include <string>
#include <vector>

#include "boards/base_board.h"
#include "boards/level_timer.h"
#include "display/graphics.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/widget_manager.h"

namespace test {

class PlainBoard : public BaseBoard {
public:
    static constexpr Lark::Rect kGoal{900, 20, 60, 60};
    static constexpr Lark::Point kOnGoal{930, 50};

    PlainBoard(GameServices& game, const std::string& path, float timeLimit)
        : BaseBoard(game, path, path), timer(timeLimit) {
        levelTimer = &timer;
    }

    void Update() override {
        timer.Tick();
        BaseBoard::Update();
    }
    void DrawBoard(Lark::Graphics* g) override {
        g->SetColor({0, 80, 0});
        g->FillRect(0, 0, width, height);
        g->DrawImage(background.get(), 0, 0);
        g->SetColor({255, 0, 0});
        g->FillRect(kGoal);
    }
    void OnMouseDown(int atX, int atY, int clicks) override {
        BaseBoard::OnMouseDown(atX, atY, clicks);
        if (kGoal.Contains(atX, atY)) WinLevel();
    }
    /// Shows the story's skip buttons at once, where a bottom panel would slide them in.
    void SetPanelRequest(unsigned parts, bool on) override {
        Lark::Widget* button = parts == kDialogSkipButton ? dialogSkipButton : tutorialSkipButton;
        if (!button || !widgetManager) return;
        on ? widgetManager->AddWidget(button) : widgetManager->RemoveWidget(button);
    }

    void StartGameplay() override { events.emplace_back("gameplay"); }
    void OnTutorialStarted() override { events.emplace_back("tutorial"); }
    void OnDialogYes() override { events.emplace_back("yes"); }
    void OnDialogNo() override { events.emplace_back("no"); }
    void OnFinishEffectDone() override { ShowStatsDialog(); }
    [[nodiscard]] int GetStatValue(int index) const override { return index == 0 ? 1250 : 380; }
    [[nodiscard]] int GetShopValue(int index) const override { return supplies[index]; }
    void SetShopValue(int index, int value) override { supplies[index] = value; }

    using BaseBoard::help;
    using BaseBoard::LoadBackground;
    using BaseBoard::storyDialogs;
    using BaseBoard::tutorial;

    LevelTimer timer;
    std::vector<std::string> events;
    std::vector<int> supplies{1, 2, 3, 4, 5};
};

/// The front-most top-level widget of that class; null when there is none.
template <class Kind>
Kind* FindWidget(const Lark::WidgetManager& manager) {
    Kind* found = nullptr;
    for (Lark::Widget* widget : manager.children) {
        if (auto* candidate = dynamic_cast<Kind*>(widget)) found = candidate;
    }
    return found;
}

inline Lark::Point MiddleOf(const Lark::Widget& widget) {
    return widget.GetAbsPos() + Lark::Point{widget.width / 2, widget.height / 2};
}

}  // namespace test
