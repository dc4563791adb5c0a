// A question to be answered with OK or Cancel. Its owner hears the answer before the dialog slides out.
#pragma once

#include <string>

#include "boards/dialogs/board_dialog.h"

class ConfirmDialog : public BoardDialog {
public:
    /// Asks whether to leave the level for the map.
    static constexpr char kProgressFile[] = "interface/confirm_progress.xml";

    ConfirmDialog(GameServices& game, const std::string& path, CommonMenuWidget& owner)
        : BoardDialog(game, path) {
        AddButton("ok_button", "BUTTON_OK", [this, &owner] {
            Close();
            owner.OnConfirmAccepted();
        });
        AddButton("cancel_button", "BUTTON_CANCEL", [this, &owner] {
            Close();
            owner.OnConfirmRejected();
        });
    }
};
