#include "boards/dialogs/game_menu_board.h"

#include "services/game_services.h"
#include "ui/widgets/widget_manager.h"

GameMenuBoard::GameMenuBoard(GameServices& game, const std::string& path, LevelStatistics& statistics)
    : BoardDialog(game, path),
      statistics(statistics),
      leaveForMap(game, ConfirmDialog::kProgressFile, *this) {
    AddButton("resume_button", "BUTTON_RESUME", [this] { Close(); });
    AddButton("options_button", "BUTTON_OPTIONS", [&game] { game.ShowOptions(); });
    AddButton("restart_button", "BUTTON_RESTART", [this, &game] {
        Settle();
        game.RestartLevel();
    });
    AddButton("map_button", "BUTTON_MAP", [this] {
        // The question stands in the menu's place, not over it.
        SetVisible(false);
        leaveForMap.Open();
    });
    AddButton("main_menu_button", "BUTTON_MAIN_MENU", [this, &game] {
        NoteLeaving(LevelResult::LeftForMainMenu);
        game.GotoMainMenu();
    });
}

void GameMenuBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    BoardDialog::OnAddedToManager(manager);
    previousFocus = manager->focusWidget;
    manager->SetFocus(this);
}

void GameMenuBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    BoardDialog::OnRemovedFromManager(manager);
    leaveForMap.Withdraw();
}

void GameMenuBoard::OnClosed() {
    // What had the focus may have gone meanwhile.
    Lark::WidgetManager* manager = game.GetWidgetManager();
    manager->SetFocus(manager->HasWidget(previousFocus) ? previousFocus : game.GetCurrentScreen());
}

void GameMenuBoard::OnConfirmRejected() {
    SetVisible(true);
}

void GameMenuBoard::OnConfirmAccepted() {
    NoteLeaving(LevelResult::LeftForMap);
    game.ReturnToLevelMap();
}

void GameMenuBoard::NoteLeaving(LevelResult result) {
    game.SaveLevelProgress();
    if (statistics.result == LevelResult::Undecided) statistics.result = result;
}
