// The level list, "levels.xml", and the making of each level's board.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/level_record.h"

class BaseBoard;
class GameServices;
class PlayerProfile;

/// Knows the types of the earlier boards. The list never changes, so any thread may use it.
class LevelFactory {
public:
    /// A list that does not load gives no levels.
    LevelFactory(GameServices& game, const std::string& path);
    virtual ~LevelFactory() = default;

    [[nodiscard]] const std::vector<LevelRecord>& GetLevels() const { return levels; }
    [[nodiscard]] const LevelRecord* FindLevel(std::string_view name) const;
    /// Empty for a level that is not in the list.
    [[nodiscard]] std::string GetMusic(std::string_view name) const;
    /// The level after, or else the next part; empty when nothing follows.
    [[nodiscard]] std::string GetSuccessor(std::string_view name) const;
    /// The first level is, and so is each that is completed or follows one that is.
    [[nodiscard]] bool IsReached(const LevelRecord& level, const PlayerProfile& player) const;
    /// The first level that is reached and not completed; null when there is none.
    [[nodiscard]] const LevelRecord* FindNextToPlay(const PlayerProfile& player) const;

    /// Null, with a line in the log, for a name or a type that is not known, and for a level whose files do
    /// not load.
    [[nodiscard]] std::unique_ptr<BaseBoard> CreateBoardByName(const std::string& name) const;
    /// The name that the calling thread last gave to `CreateBoardByName`.
    static const std::string& GetLevelBeingBuilt();

protected:
    [[nodiscard]] virtual std::unique_ptr<BaseBoard> CreateBoard(const LevelRecord& level) const;

    GameServices& game;

private:
    std::vector<LevelRecord> levels;
};

/// Adds this game's own boards and close-ups.
class LevelFactory2 : public LevelFactory {
public:
    LevelFactory2(GameServices& game, const std::string& path);

protected:
    [[nodiscard]] std::unique_ptr<BaseBoard> CreateBoard(const LevelRecord& level) const override;
};
