// The screen that stands between two levels while the next one's board is built: the level's name, and a
// bar that fills as its pictures are decoded.
#pragma once

#include <string>

#include "game/screens/menu_screen.h"

class LoadingScreen : public MenuScreen {
public:
    LoadingScreen(BaseApp& app, const std::string& level);

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    DialogText caption;
    Lark::Rect bar;
    Lark::Color barFrame;
    Lark::Color barTrack;
    Lark::Color barFill;
};
