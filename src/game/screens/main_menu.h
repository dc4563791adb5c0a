// The main menu.
#pragma once

#include <string>
#include <vector>

#include "game/screens/menu_screen.h"

class QvMainMenu : public MenuScreen {
public:
    explicit QvMainMenu(BaseApp& app);

    /// What the menu shows, for decoding it ahead of its opening.
    static std::vector<std::string> ListPictures();

    /// While the level that Play chose is being built behind the menu, the line that says so; else empty.
    [[nodiscard]] std::string GetWaitingText() const;

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    /// Goes on with the story or, when it is over, to the map.
    void Play();

    DialogText waiting;
};
