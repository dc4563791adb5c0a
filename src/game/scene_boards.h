// Which of this game's hidden-object boards a level gets.
#pragma once

#include <memory>

class BaseBoard;
class GameServices;
struct LevelRecord;

/// For a type that contains "QvISpy". The board is loaded.
std::unique_ptr<BaseBoard> CreateSceneBoard(GameServices& game, const LevelRecord& level);
