// Shows a clue that the player has found. In its file, `Image` gives the centre of the clue's picture and
// `Caption` the place and style of its text.
#pragma once

#include <string>

#include "boards/dialogs/board_dialog.h"

class ClueDialogCloseHandler;

class ClueDialog : public BoardDialog {
public:
    ClueDialog(GameServices& game, const std::string& path, const std::string& textId,
               const std::string& imagePath, ClueDialogCloseHandler& handler);

private:
    void DrawContent(Lark::Graphics* g) override;
    void OnClosed() override;

    ClueDialogCloseHandler& handler;
    ImageHandle image;
    Lark::Point imageCenter;
};
