// The base of the trick levels: short shows that the player follows by clicking. They have no hints and no
// fanfare, and the seer speaks in a panel of their own.
#pragma once

#include <string>

#include "hidden_object_boards/panel_board.h"
#include "minigames/tricks_search/trick_base/qv_trick_panel.h"

class QvTrickBoard : public QvPanelBoard {
public:
    QvTrickBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath);

    void Load(const std::string& levelPath) override;
    void StartGameplay() override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;

    QvTrickPanel panel;

protected:
    /// Every trick is staged on a scene.
    void LoadLevel(const std::string& path, SimpleXml& document) override {
        LoadLevelWithScene(path, document);
    }
    void SetPanelText(const std::string& text) { panel.SetText(text); }
    /// From the `Goal` element, if it names a text.
    void ShowGoalText(const SimpleXml& levelDocument);
    /// For the tricks whose closing dialog asks whether to do them again.
    void RestartLevelOnDialogYes() { game.RestartLevel(); }
};
