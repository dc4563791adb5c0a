// The base of this game's minigames: the bottom panel with a goal, a free hint, skip and continue. The
// minigame itself only says when its goal is reached.
#pragma once

#include <memory>
#include <string>

#include "hidden_object_boards/controller/small_hint_shower.h"
#include "hidden_object_boards/finish_effect.h"
#include "hidden_object_boards/panel/goal.h"
#include "hidden_object_boards/panel_board.h"

class QvMinigameBoard : public QvPanelBoard, public QvHintHandler {
public:
    QvMinigameBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath);

    void Load(const std::string& levelPath) override;

    void UpdateFraction(float fraction) override;
    void DrawInterface(Lark::Graphics* g) override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;

    void StartGameplay() override;
    void OnLevelWon() override;
    void ShowSkipButton(bool on, float seconds) override;

    /// A board with no hint of its own shows nothing, and so spends nothing.
    void OnHintButton(const std::string& /*hintKind*/) override {}
    void RestartHintProgress() override;

    QvGoal goal;
    std::unique_ptr<QvProgressHintButton> progressHint;  ///< Null until it is loaded.

protected:
    [[nodiscard]] bool IsGoalReached() const override { return !finishEffect || finishEffect->IsDone(); }
    virtual void EnableProgressHint(bool enable) { progressHint->Enable(enable); }

    FinishEffect* finishEffect = nullptr;  ///< Borrowed from the minigame.
    std::unique_ptr<ispy::SmallHintShower> smallHints;

private:
    void LoadRecharge(const SimpleXmlNode& node);
};
