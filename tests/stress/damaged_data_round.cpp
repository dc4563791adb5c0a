// Every level with one of its files damaged: the game neither crashes nor hangs, whatever it makes of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "base/paths.h"
#include "boards/base_board.h"
#include "game/level_factory.h"
#include "platform/files.h"
#include "stress/data_damage.h"
#include "stress/random_player.h"
#include "stress/round_settings.h"
#include "stress/watchdog.h"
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
    files.reserve(levels.size());
    for (const LevelRecord& level : levels) files.push_back(FilesOf(level));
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
