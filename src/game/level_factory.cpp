#include "game/level_factory.h"

#include <algorithm>

#include "base/diag/warning.h"
#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "services/game_services.h"
#include "services/player_profile.h"

namespace {

thread_local std::string levelBeingBuilt;

}  // namespace

LevelFactory::LevelFactory(GameServices& game, const std::string& path) : game(game) {
    const SimpleXml xml(path);
    // What a damaged list seems to hold is no list of the game's levels.
    if (!xml.IsOk()) return;
    for (SimpleXmlNode level = xml.GetRoot("Level"); level; level.Next()) {
        levels.push_back({.name = level.GetString("name"),
                          .type = level.GetString("type"),
                          .configPath = level.GetString("xml_cfg_path"),
                          .storyPath = level.GetString("story_path"),
                          .levelAfter = level.GetString("level_after"),
                          .nextPart = level.GetString("next_part"),
                          .music = level.GetString("music"),
                          .icon = level.GetString("icon"),
                          .replay = level.GetBool("replay")});
    }
}

const LevelRecord* LevelFactory::FindLevel(std::string_view name) const {
    const auto found = std::ranges::find(levels, name, &LevelRecord::name);
    return found == levels.end() ? nullptr : &*found;
}

std::string LevelFactory::GetMusic(std::string_view name) const {
    const LevelRecord* level = FindLevel(name);
    return level ? level->music : "";
}

std::string LevelFactory::GetSuccessor(std::string_view name) const {
    const LevelRecord* level = FindLevel(name);
    if (!level) return {};
    return level->levelAfter.empty() ? level->nextPart : level->levelAfter;
}

bool LevelFactory::IsReached(const LevelRecord& level, const PlayerProfile& player) const {
    const auto leadsHere = [&](const LevelRecord& other) {
        return player.IsLevelCompleted(other.name) && GetSuccessor(other.name) == level.name;
    };
    return level.name == levels.front().name || player.IsLevelCompleted(level.name) ||
           std::ranges::any_of(levels, leadsHere);
}

const LevelRecord* LevelFactory::FindNextToPlay(const PlayerProfile& player) const {
    const auto found = std::ranges::find_if(levels, [&](const LevelRecord& level) {
        return !player.IsLevelCompleted(level.name) && IsReached(level, player);
    });
    return found == levels.end() ? nullptr : &*found;
}

std::unique_ptr<BaseBoard> LevelFactory::CreateBoardByName(const std::string& name) const {
    levelBeingBuilt = name;
    const LevelRecord* level = FindLevel(name);
    std::unique_ptr<BaseBoard> board;
    std::string problem;
    if (!level) {
        problem =
            Lark::FormatString(R"(No level with name "%s" in levels.xml, can't load level.)", name.c_str());
    } else if (!level->configPath.empty() && !SimpleXml(level->configPath).IsOk()) {
        // Every board reads its level from that file; without it the level could never be played.
        problem = Lark::FormatString(R"(The level "%s" cannot be loaded: its file %s is missing or damaged.)",
                                     name.c_str(), level->configPath.c_str());
    } else if (board = CreateBoard(*level); !board) {
        problem = Lark::FormatString(R"(Level "%s" in levels.xml has the unknown type "%s".)", name.c_str(),
                                     level->type.c_str());
    } else if (!board->IsLoaded()) {
        problem = Lark::FormatString(
            R"(The level "%s" cannot be loaded: a file of its scene is missing or damaged.)", name.c_str());
        board.reset();
    }
    if (!problem.empty()) {
        game.AppendToLogFile(problem);
        Lark::Warn("%s", problem.c_str());
    }
    return board;
}

const std::string& LevelFactory::GetLevelBeingBuilt() {
    return levelBeingBuilt;
}
