// The main menu.
#pragma once

#include "game/screens/menu_screen.h"

class QvMainMenu : public MenuScreen {
public:
    explicit QvMainMenu(BaseApp& app);

private:
    /// Goes on with the story or, when it is over, to the map.
    void Play();
};
