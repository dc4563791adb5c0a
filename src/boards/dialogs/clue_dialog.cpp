#include "boards/dialogs/clue_dialog.h"

#include "boards/board_handlers.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/image_graphic.h"
#include "services/game_services.h"

ClueDialog::ClueDialog(GameServices& game, const std::string& path, const std::string& textId,
                       const std::string& imagePath, ClueDialogCloseHandler& handler)
    : BoardDialog(game, path),
      handler(handler),
      image(game.LoadImageForDisplay(imagePath)),
      imageCenter(ReadXmlPoint(description.GetRoot("Image"))) {
    if (!textId.empty()) texts.emplace_back(description.GetRoot("Caption"), game.ResolveText(textId));
    AddButton("ok_button", "BUTTON_OK", [this] { Close(); });
}

void ClueDialog::DrawContent(Lark::Graphics* g) {
    DrawImageCentered(g, image.get(), imageCenter);
}

void ClueDialog::OnClosed() {
    handler.OnClueDialogClosed();
}
