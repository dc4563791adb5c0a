#include "game/scene_boards.h"

#include "hidden_object_boards/mini_ispy_board.h"
#include "hidden_object_boards/multi_screen_board.h"
#include "hidden_object_boards/pairs_board.h"
#include "services/level_record.h"

namespace {

std::unique_ptr<QvISpyBoard> Construct(GameServices& game, const LevelRecord& level) {
    const auto has = [&level](const char* word) { return level.type.find(word) != std::string::npos; };
    if (has("MultiScreen")) return std::make_unique<QvISpyMultiScreenBoard>(game, level.storyPath);
    if (has("Mini")) return std::make_unique<QvMiniIspyBoard>(game, level.storyPath);
    if (has("Pairs")) return std::make_unique<QvISpyPairsBoard>(game, level.storyPath);
    return std::make_unique<QvISpyBoard>(game, level.storyPath);
}

}  // namespace

std::unique_ptr<BaseBoard> CreateSceneBoard(GameServices& game, const LevelRecord& level) {
    return LoadSceneBoard(Construct(game, level), level);
}

std::unique_ptr<BaseBoard> LoadSceneBoard(std::unique_ptr<ISpyBaseBoard> board, const LevelRecord& level) {
    board->LoadScene(level.type, level.configPath, QvInterfaceElements::kPanelFile);
    return board;
}
