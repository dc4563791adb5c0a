// The base of the screens between levels, and of those that are laid over another. To what a dialog's file
// describes it adds any number of `Picture` elements, and the "music" and "ambient" set of its `Screen`.
#pragma once

#include <string>
#include <vector>

#include "boards/dialogs/board_dialog.h"
#include "sound/ambient_sounds.h"

class BaseApp;

class MenuScreen : public BoardDialog, public AmbientsHolder {
public:
    [[nodiscard]] std::string GetMusic() const;

    void Update() override;

protected:
    enum class Kind {
        Screen,   ///< Fills the screen and stands still.
        Overlay,  ///< Slides in, and out again when it closes.
    };

    MenuScreen(BaseApp& app, const std::string& path, Kind kind);

    void DrawPictures(Lark::Graphics* g) const override;
    void OnClosed() override;

    BaseApp& app;

private:
    struct Picture {
        ImageHandle image;
        Lark::Point place;
    };

    std::vector<Picture> pictures;
};
