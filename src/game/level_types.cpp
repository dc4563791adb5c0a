// Which board each level type gets, and which close-up each sub-location type.

#include "boards/base_board.h"
#include "game/level_factory.h"

std::unique_ptr<BaseBoard> LevelFactory::CreateBoard(const LevelRecord& level) const {
    [[maybe_unused]] const std::string& type = level.type;
    // Scenes

    // Puzzles

    // Tricks

    // Searches

    return nullptr;
}

LevelFactory2::LevelFactory2(GameServices& game, const std::string& path) : LevelFactory(game, path) {}

std::unique_ptr<BaseBoard> LevelFactory2::CreateBoard(const LevelRecord& level) const {
    [[maybe_unused]] const std::string& type = level.type;
    // Scenes

    // Puzzles

    // Tricks

    // Searches

    return LevelFactory::CreateBoard(level);
}
