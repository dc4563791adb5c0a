// The menu within a level. It holds the keyboard focus while it is open, and that is what pauses the board.
#pragma once

#include <string>

#include "boards/dialogs/confirm_dialog.h"
#include "services/statistics.h"

class GameMenuBoard : public BoardDialog {
public:
    static constexpr char kDescription[] = "interface/game_menu.xml";
    static constexpr const char* kButtons[] = {"resume_button", "options_button", "restart_button",
                                               "map_button", "main_menu_button"};

    /// The statistics are those of the board, in which the menu notes how the level was left.
    GameMenuBoard(GameServices& game, const std::string& path, LevelStatistics& statistics);

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnConfirmAccepted() override;
    void OnConfirmRejected() override;

private:
    void OnClosed() override;
    void NoteLeaving(LevelResult result);

    LevelStatistics& statistics;
    ConfirmDialog leaveForMap;
    Lark::Widget* previousFocus = nullptr;
};
