// Every level with one of its files damaged: the game neither crashes nor hangs, whatever it makes of it. A
// level whose own file no reader takes is never shown, and a level list that none takes ends the game with
// its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "boards/base_board.h"
#include "game/level_factory.h"
#include "game/screens/level_map.h"
#include "platform/files.h"
#include "stress/data_damage.h"
#include "stress/random_player.h"
#include "stress/round_settings.h"
#include "stress/watchdog.h"
#include "support/level_start.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

namespace {

constexpr int kEventsPerCase = 30;
constexpr uint32_t kSeedStride = 100'000;
/// One case in so many damages a file of the whole game rather than one of the level's.
constexpr int kSharedEvery = 8;

bool IsText(const std::string& path) {
    for (const char* extension : {".xml", ".txt", ".ini", ".ps"}) {
        if (path.ends_with(extension)) return true;
    }
    return false;
}

/// One case in so many damages what the player saved of a scene rather than a file of the game.
constexpr int kProgressEvery = 6;
/// One in so many makes the level's own file, or the meta file beside it, one that cannot be read, and one
/// in so many the level list.
constexpr int kRefusedEvery = 5;
constexpr int kRefusedListEvery = 40;
constexpr const char* kLevelList = "levels.xml";

/// Without the care of the game's own saving, which waits for the disk.
void Overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// The level's own files, those of its minigame's folder, and whatever their attributes name.
std::vector<std::string> FilesOf(const LevelRecord& level) {
    std::set<std::string> files;
    const auto add = [&](const std::string& path) {
        if (!path.empty() && platform::FileExists(path)) files.insert(platform::LocatePath(path));
    };
    add(level.configPath);
    add(ChangeExtension(level.configPath, "_meta.xml"));
    add(level.storyPath);
    const std::string folder = Lark::AddTrailingSlash(Lark::GetFileFolder(level.configPath));
    if (folder.starts_with("minigames/")) {
        for (const platform::FileInfo& file :
             platform::ListFolder(folder).value_or(std::vector<platform::FileInfo>{})) {
            if (!file.isFolder) add(folder + file.name);
        }
    }
    const std::regex value(R"re("([A-Za-z_][\w/.-]*)")re");
    for (const std::string& text : std::vector<std::string>(files.begin(), files.end())) {
        const std::string bytes = platform::ReadWholeFile(text).value_or("");
        for (auto match = std::sregex_iterator(bytes.begin(), bytes.end(), value);
             match != std::sregex_iterator(); ++match) {
            for (const char* extension : {"", ".xml", ".png", ".jpg", ".ogg", ".txt", ".ps", ".ini"}) {
                add((*match)[1].str() + extension);
            }
        }
    }
    return {files.begin(), files.end()};
}

/// The file that the level is read from, and the meta file beside it where the game's data has one.
std::vector<std::string> OwnFilesOf(const LevelRecord& level) {
    std::vector<std::string> own;
    for (const std::string& path : {level.configPath, ChangeExtension(level.configPath, "_meta.xml")}) {
        if (!level.configPath.empty() && platform::FileExists(path))
            own.push_back(platform::LocatePath(path));
    }
    return own;
}

/// The way to a level whose file cannot be read ends on the map, with a line in the game's log that names
/// the level. The file is left refused.
void ExpectRefused(stress::RandomPlayer& player, const LevelRecord& level, const std::string& path,
                   const std::string& original, stress::Refusal refusal) {
    SCOPED_TRACE(level.name + " with " + path + " " + stress::NameOf(refusal));
    const std::optional<std::string> refused = stress::ApplyRefusal(original, refusal);
    refused ? Overwrite(path, *refused) : static_cast<void>(platform::RemoveFile(path));
    // A board that was built before would hide it.
    if (player.App().GetPreloader().GetLevelName() == level.name) player.Relaunch();
    Tallis2App& app = player.App();
    const std::string logPath = Lark::GetAppDataFolder() + "game.log";
    const size_t logged = platform::ReadWholeFile(logPath).value_or("").size();
    EXPECT_TRUE(test::EnterLevel(player.Driver(), app, level.name));
    EXPECT_NE(app.GetCurrentLevelName(), level.name) << "the level opened";
    EXPECT_NE(dynamic_cast<LevelMap*>(app.GetCurrentScreen()), nullptr) << "the way did not end on the map";
    const std::string log = platform::ReadWholeFile(logPath).value_or("");
    EXPECT_NE(log.find('"' + level.name + '"', logged), std::string::npos)
        << "the log does not name the level: " << log.substr(std::min(logged, log.size()));
}

/// A game whose level list cannot be read does not start, and says which file is at fault.
void ExpectListRefused(stress::RandomPlayer& player, stress::Refusal refusal) {
    SCOPED_TRACE(std::string(kLevelList) + " " + stress::NameOf(refusal));
    const std::string original = *platform::ReadWholeFile(kLevelList);
    const std::optional<std::string> refused = stress::ApplyRefusal(original, refusal);
    refused ? Overwrite(kLevelList, *refused) : static_cast<void>(platform::RemoveFile(kLevelList));
    const auto& messages = player.Driver().desktop.messages;
    const size_t told = messages.size();
    bool ended = false;
    try {
        player.Relaunch();
    } catch (const test::ProcessExit& exit) {
        ended = exit.status != 0;
    }
    EXPECT_TRUE(ended) << "the game started without its levels";
    EXPECT_TRUE(messages.size() > told && messages.back().text.find(kLevelList) != std::string::npos)
        << "the player was not told which file is at fault";
    Overwrite(kLevelList, original);
    player.Relaunch();
}

/// The file in the player's folder that keeps the progress of the level, or "" when there is none.
std::string FindProgressFile(const LevelRecord& level) {
    const std::string tail = "/" + level.configPath;
    const std::string folder = Lark::GetAppDataFolder();
    if (!std::filesystem::is_directory(folder)) return {};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().generic_string().ends_with(tail))
            return entry.path().string();
    }
    return {};
}

/// Plays a scene, has its progress saved, damages that, and plays the scene again. False when the level
/// kept no progress.
bool PlayOnDamagedProgress(stress::RandomPlayer& player, const LevelRecord& level, std::mt19937& random,
                           std::map<std::string, int>& kinds) {
    player.Play(level.name, kEventsPerCase, random());
    const BaseBoard* board = player.App().GetCurrentBoard();
    if (!board || !board->KeepsProgress() || player.App().GetCurrentLevelName() != level.name) return false;
    player.App().SaveLevelProgress();
    const std::string path = FindProgressFile(level);
    if (path.empty()) return false;
    const std::string original = *platform::ReadWholeFile(path);
    const stress::Damage damage = stress::PickDamage(original, true, random);
    const std::optional<std::string> damaged = stress::ApplyDamage(original, damage, random);
    SCOPED_TRACE(level.name + " with its progress " + stress::NameOf(damage));
    damaged ? Overwrite(path, *damaged) : static_cast<void>(platform::RemoveFile(path));
    player.App().GotoLevelMap();
    player.Driver().Advance(100);
    player.Play(level.name, kEventsPerCase, random());
    player.App().GotoLevelMap();
    player.Driver().Advance(100);
    platform::RemoveFile(path);
    platform::RemoveFile(path + ".damaged");
    ++kinds[std::string("progress-") + stress::NameOf(damage)];
    return true;
}

TEST(Stress, DamagedData) {
    const auto settings = stress::RoundSettings::FromEnvironment(450);
    const stress::RoundClock clock(settings.seconds);
    stress::Watchdog watchdog(300);

    test::TempFolder data;
    std::filesystem::copy(test::BinaryDir() + "/game", data.Path(), std::filesystem::copy_options::recursive);
    stress::RandomPlayer player(data.Path());
    const std::vector<LevelRecord> levels = player.App().GetLevelFactory().GetLevels();
    std::vector<std::vector<std::string>> files;
    std::vector<std::vector<std::string>> ownFiles;
    files.reserve(levels.size());
    ownFiles.reserve(levels.size());
    for (const LevelRecord& level : levels) {
        files.push_back(FilesOf(level));
        ownFiles.push_back(OwnFilesOf(level));
    }
    std::vector<std::string> sharedFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        const std::string path = entry.path().lexically_relative(".").string();
        if (entry.is_regular_file() && IsText(path)) sharedFiles.push_back(path);
    }

    int64_t cases = 0;
    int exits = 0;
    std::map<std::string, int> kinds;
    for (int64_t item = 0; item < settings.count; ++item) {
        const LevelRecord& level = levels[item % levels.size()];
        if (!settings.IsMine(item) || !settings.Plays(level.name)) continue;
        if (clock.IsUp()) break;
        std::mt19937 random(settings.seed * kSeedStride + item);
        if (random() % kRefusedListEvery == 0) {
            const stress::Refusal refusal = stress::PickRefusal(random);
            watchdog.Beat(std::string(kLevelList) + " refused (case " + std::to_string(item) + ")");
            ExpectListRefused(player, refusal);
            ++kinds[std::string("list-") + stress::NameOf(refusal)];
            ++cases;
            continue;
        }
        if (const std::vector<std::string>& own = ownFiles[item % levels.size()];
            !own.empty() && random() % kRefusedEvery == 0) {
            const std::string& path = own[random() % own.size()];
            const stress::Refusal refusal = stress::PickRefusal(random);
            watchdog.Beat(level.name + " refused by " + path + " (case " + std::to_string(item) + ")");
            const std::string original = *platform::ReadWholeFile(path);
            try {
                ExpectRefused(player, level, path, original, refusal);
            } catch (const test::ProcessExit&) {
                ADD_FAILURE() << level.name << " with " << path << " ended the game";
            }
            Overwrite(path, original);
            ++kinds[std::string("refused-") + stress::NameOf(refusal)];
            ++cases;
            continue;
        }
        if (random() % kProgressEvery == 0) {
            watchdog.Beat(level.name + " with damaged progress (case " + std::to_string(item) + ")");
            try {
                if (PlayOnDamagedProgress(player, level, random, kinds)) {
                    ++cases;
                    continue;
                }
            } catch (const test::ProcessExit&) {
                ++exits;
                continue;
            }
        }
        // Mostly one of the level's own files; now and then one that every level reads, from the start.
        const bool shared = random() % kSharedEvery == 0;
        const std::vector<std::string>& pool = shared ? sharedFiles : files[item % levels.size()];
        const std::string& path = pool[random() % pool.size()];
        const std::string original = *platform::ReadWholeFile(path);
        const stress::Damage damage = stress::PickDamage(original, IsText(path), random);
        const std::optional<std::string> damaged = stress::ApplyDamage(original, damage, random);
        const std::string work = level.name + " with " + path + " " + stress::NameOf(damage) + " (case " +
                                 std::to_string(item) + ")";
        SCOPED_TRACE(work);
        watchdog.Beat(work);

        // What the game holds from before would hide the damage, and what it holds afterwards would spread
        // it.
        const bool fresh = shared || !IsText(path);
        damaged ? Overwrite(path, *damaged) : static_cast<void>(platform::RemoveFile(path));
        try {
            if (fresh) player.Relaunch();
            player.Play(level.name, kEventsPerCase, random());
            player.App().GotoLevelMap();
            player.Driver().Advance(100);
        } catch (const test::ProcessExit&) {
            // Its message names the file, and the player can mend it.
            ++exits;
        }
        Overwrite(path, original);
        if (fresh) player.Relaunch();
        ++kinds[stress::NameOf(damage)];
        ++cases;
    }
    std::string extras = "exits=" + std::to_string(exits);
    for (const auto& [kind, count] : kinds) extras += " " + kind + "=" + std::to_string(count);
    stress::PrintFigures("damaged-data", cases, clock.Seconds(), extras);
}

}  // namespace
