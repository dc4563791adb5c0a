// The journal: the entries that the story has reached, one to a double page.
#pragma once

#include <vector>

#include "game/screens/menu_screen.h"

class QvJournal : public MenuScreen {
public:
    explicit QvJournal(BaseApp& app);

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    void TurnTo(int newPage);

    std::vector<SimpleXmlNode> entries;
    int page = 0;
    ImageHandle illustration;
    DialogText caption;
};
