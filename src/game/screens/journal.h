// The journal: the entries that the story has reached, one to a double page.
#pragma once

#include <string>
#include <vector>

#include "game/screens/menu_screen.h"

class QvJournal : public MenuScreen {
public:
    explicit QvJournal(BaseApp& app);

    /// The pictures that the journal shows whenever it opens, and the illustration of `level`'s entry, which
    /// it opens at once that level is won; and its fonts.
    static std::vector<std::string> ListPictures(const std::string& level);
    static std::vector<std::string> ListFonts();

    /// The text of the entry that lies open.
    [[nodiscard]] const std::string& GetPageText() const { return caption.text; }

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    void TurnTo(int newPage);

    std::vector<SimpleXmlNode> entries;
    int page = 0;
    ImageHandle illustration;
    DialogText caption;
};
