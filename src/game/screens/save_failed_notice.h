// Tells the player that the progress could not be saved, and in which file, over whatever is showing.
#pragma once

#include <string>

#include "game/screens/menu_screen.h"

class SaveFailedNotice : public MenuScreen {
public:
    static constexpr char kFile[] = "interface/save_failed.xml";

    /// "%s" in its texts stands for the path, in which a byte that is not UTF-8 shows as "\xHH".
    SaveFailedNotice(BaseApp& app, const std::string& path);

    /// All that it says, in the order of its texts.
    [[nodiscard]] std::string GetWording() const;
    /// The file that it tells of.
    [[nodiscard]] const std::string& GetPath() const { return path; }

private:
    std::string path;
};
