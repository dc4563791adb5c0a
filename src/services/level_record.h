// One entry of the level list, "levels.xml".
#pragma once

#include <string>

struct LevelRecord {
    std::string name;
    std::string type;        ///< Chooses the board.
    std::string configPath;  ///< The board's own file; for a scene, its layer file.
    std::string storyPath;   ///< The characters, dialogs and tutorial.
    std::string levelAfter;
    std::string nextPart;
    std::string music;
    std::string icon;  ///< The picture on the level map.
    bool replay = false;
};
