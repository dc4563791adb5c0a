// The current player's profile and its file.
#pragma once

#include <optional>
#include <string>

#include "services/player_profile.h"

class GameProfiles {
public:
    /// Reads the profile in the folder, which ends in a separator. A damaged one is set aside under another
    /// name, and the player starts afresh.
    void Load(const std::string& profileFolder);
    /// A failure is warned about and leaves the last good file. A file that holds the profile already is
    /// left as it is: the game saves at every change of screen, mostly with nothing new, and each write
    /// waits for the disk.
    bool Save();
    /// The file, once after any save that failed since it was last asked.
    [[nodiscard]] std::optional<std::string> TakeUntoldFailure();

    /// Where the player's unfinished levels are kept, with a final separator.
    [[nodiscard]] std::string GetPlayerFolder() const;

    PlayerProfile current;

private:
    void SetAside();

    std::string folder;
    std::string path;  ///< Empty while nothing may be written.
    bool failureUntold = false;
};
