// The end of a trick: the player goes on, or has it performed again.
#pragma once

#include <string>

#include "boards/board_handlers.h"
#include "boards/dialogs/board_dialog.h"
#include "services/game_services.h"

class FocusRestartDialog : public BoardDialog {
public:
    FocusRestartDialog(GameServices& game, const std::string& path, FocusRestartDialogCloseHandler& handler)
        : BoardDialog(game, path), handler(handler) {
        AddButton("continue_button", "BUTTON_CONTINUE", [this] { Close(); });
        AddButton("try_again_button", "BUTTON_TRYAGAIN", [this, &game] {
            Settle();
            game.RestartLevel();
        });
    }

private:
    void OnClosed() override { handler.OnFocusRestartDialogClosed(); }

    FocusRestartDialogCloseHandler& handler;
};
