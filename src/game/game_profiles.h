// The current player's profile and its file.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "platform/thread.h"
#include "services/player_profile.h"

class GameProfiles {
public:
    /// Reads the profile in the folder, which ends in a separator. A damaged one is set aside under another
    /// name, and the player starts afresh.
    void Load(const std::string& profileFolder);
    /// Writes the profile as it stands on a thread of its own, after the save before it, since each write
    /// waits for the disk and the game saves at every change of screen. A failure is warned about and leaves
    /// the last good file. A file that holds the profile already is left as it is: most saves have nothing
    /// new.
    void Save();
    /// Waits for the save under way, if any.
    void FinishSaving();
    /// The file, once after any save that failed since it was last asked.
    [[nodiscard]] std::optional<std::string> TakeUntoldFailure();

    /// Where the player's unfinished levels are kept, with a final separator.
    [[nodiscard]] std::string GetPlayerFolder() const;

    PlayerProfile current;

private:
    void SetAside();

    std::string folder;
    std::string path;  ///< Empty while nothing may be written.
    std::atomic<bool> failureUntold = false;
    /// The save under way, which has its own copies of the path and the text. Last, so that it ends first.
    platform::Thread saving;
};
