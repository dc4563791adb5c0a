// Which of this game's hidden-object boards a level gets.
#pragma once

#include <memory>

class BaseBoard;
class GameServices;
class ISpyBaseBoard;
struct LevelRecord;

/// For a type that contains "QvISpy". The board is loaded.
std::unique_ptr<BaseBoard> CreateSceneBoard(GameServices& game, const LevelRecord& level);
/// Loads the level's scene, under the bottom panel, into a board that was just made.
std::unique_ptr<BaseBoard> LoadSceneBoard(std::unique_ptr<ISpyBaseBoard> board, const LevelRecord& level);
