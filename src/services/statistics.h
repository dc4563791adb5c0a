// The log of games and levels begun and ended: one XML element to a line.
#pragma once

#include <string>
#include <string_view>

enum class LevelResult { Undecided = 0, Finished = 1, TimeUp = 2, LeftForMap = 3, LeftForMainMenu = 4 };

/// What a board reports when it ends.
struct LevelStatistics {
    int timeLeft = 0;  ///< In seconds.
    int hintsUsed = 0;
    int helpPressed = 0;
    LevelResult result = LevelResult::Undecided;
    int penaltyCount = 0;
};

/// Writes nothing until `GameStart` has named its file.
class Statistics {
public:
    void GameStart(std::string file);
    void GameEnd();
    void LevelStart(std::string_view name, bool replay);
    /// Only a board that was shown reports; one that was preloaded and dropped has nothing to say.
    void LevelEnd(std::string_view name, const LevelStatistics& values);

private:
    void Write(const char* element, const std::string& attributes) const;

    std::string path;
};
