// One player's progress, hints and options.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct HintCounts {
    int32_t object = 0;
    int32_t region = 0;
    int32_t wand = 0;
    int32_t diamonds = 0;
};

/// The atomic members are those that a board may read while it is being built on another thread.
class PlayerProfile {
public:
    /// False, with the profile unchanged, when the file is missing or is no profile.
    bool Load(const std::string& path);
    /// The file's content, as `Load` reads it.
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] bool IsLevelCompleted(std::string_view level) const {
        return completedLevels.contains(level);
    }
    void SetLevelCompleted(const std::string& level) { completedLevels.insert(level); }

    bool IsHelpSeen(const std::string& key) { return helpSeen[key]; }
    void SetHelpSeen(const std::string& key, bool seen) { helpSeen[key] = seen; }

    std::string name;                   ///< Empty for the unnamed player.
    std::atomic<bool> relaxed = false;  ///< No time limit and no penalties.
    std::atomic<bool> disableTips = false;
    std::atomic<bool> disableEyeCandies = false;
    std::atomic<int> score = 0;
    HintCounts hints;
    /// How far the journal is written, and the entry at which it opens.
    float journalValue = 0;
    float journalShowValue = 0;

private:
    std::set<std::string, std::less<>> completedLevels;
    std::map<std::string, bool> helpSeen;
};
