// The base of this game's minigames: the bottom panel with a goal, a free hint, skip and continue. The
// minigame itself only says when its goal is reached.
#pragma once

#include <memory>
#include <string>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "hidden_object_boards/controller/small_hint_shower.h"
#include "hidden_object_boards/finish_effect.h"
#include "hidden_object_boards/panel/goal.h"
#include "hidden_object_boards/panel/interface_elements.h"

class QvMinigameBoard : public BaseBoard, public QvInterfaceElements, public QvHintHandler {
public:
    QvMinigameBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath);

    /// The level factory calls this after the constructor.
    virtual void Load(const std::string& levelPath);

    void Update() override;
    void UpdateFraction(float fraction) override;
    void DrawInterface(Lark::Graphics* g) override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;

    void StartGameplay() override;
    void RunSceneFinishActions() override;
    void OnLevelWon() override;
    void OnFinishEffectDone() override { ContinueToLevelEnd(); }
    void ShowSkipButton(bool on, float seconds) override;
    void ShowContinueButton(bool on) override { SetPanelRequest(kContinueButton, on); }

    void OnHintButton(const std::string& /*hintKind*/) override { RestartHintProgress(); }
    void RestartHintProgress() override;

    QvGoal goal;
    std::unique_ptr<QvProgressHintButton> progressHint;  ///< Null until it is loaded.

protected:
    /// Opens the level's file. A board that is built on a scene calls `LoadLevelWithScene` instead.
    virtual void LoadLevel(const std::string& levelPath, SimpleXml& document) { document.Load(levelPath); }
    virtual void ReadConfig(const SimpleXml& /*document*/, const SimpleXml& /*panelDocument*/) {}
    /// It is called whether or not play is allowed.
    virtual void UpdateGame(float /*seconds*/) {}
    /// Asked once `goalReached` is set: whether the level may end now.
    [[nodiscard]] virtual bool IsGoalReached() const { return !finishEffect || finishEffect->IsDone(); }
    virtual void EnableProgressHint(bool enable) { progressHint->Enable(enable); }

    bool goalReached = false;              ///< Set by the minigame, and by the skip button.
    bool waitForContinue = false;          ///< The level ends only when the continue button is pressed.
    FinishEffect* finishEffect = nullptr;  ///< Borrowed from the minigame.
    std::unique_ptr<ispy::SmallHintShower> smallHints;

private:
    void LoadRecharge(const SimpleXmlNode& node);
    void HandleGoal();

    bool goalHandled = false;
};
