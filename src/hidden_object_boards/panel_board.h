// What this game's minigames and tricks share: the bottom panel, perhaps a scene, and the way from a goal
// that is reached to the end of the level.
#pragma once

#include <memory>
#include <string>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "hidden_object_boards/panel/interface_elements.h"
#include "services/level_record.h"

class QvPanelBoard : public BaseBoard, public QvInterfaceElements {
public:
    using BaseBoard::BaseBoard;

    /// The level factory calls this after the constructor.
    virtual void Load(const std::string& levelPath) = 0;
    /// Null on a board that is not built on one.
    [[nodiscard]] const ispy::Level* GetScene() const { return sceneLevel.get(); }
    [[nodiscard]] bool IsLoaded() const override { return !sceneLevel || sceneLevel->IsLoaded(); }

    void Update() override;
    void UpdateFraction(float fraction) override;
    void DrawInterface(Lark::Graphics* g) override { DrawPanel(g); }
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;

    void StartGameplay() override;
    void RunSceneFinishActions() override;
    void OnFinishEffectDone() override { ContinueToLevelEnd(); }
    void ShowContinueButton(bool on) override { SetPanelRequest(kContinueButton, on); }

protected:
    /// Opens the level's file. A board that is built on a scene calls `LoadLevelWithScene` instead.
    virtual void LoadLevel(const std::string& levelPath, SimpleXml& document) { document.Load(levelPath); }
    virtual void ReadConfig(const SimpleXml& /*document*/, const SimpleXml& /*panelDocument*/) {}
    /// It is called whether or not play is allowed.
    virtual void UpdateGame(float /*seconds*/) {}
    /// Asked once `goalReached` is set: whether the level may end now.
    [[nodiscard]] virtual bool IsGoalReached() const { return true; }

    bool goalReached = false;      ///< Set by the game, and by the skip button.
    bool waitForContinue = false;  ///< The level ends only when the continue button is pressed.

private:
    void HandleGoal();

    bool goalHandled = false;
};

template <class Board>
std::unique_ptr<Board> LoadPanelBoard(GameServices& game, const LevelRecord& level) {
    auto board = std::make_unique<Board>(game, level.storyPath, level.storyPath);
    board->Load(level.configPath);
    return board;
}
