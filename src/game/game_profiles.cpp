#include "game/game_profiles.h"

#include <cctype>
#include <utility>

#include "base/diag/warning.h"
#include "base/text.h"
#include "platform/files.h"

void GameProfiles::Load(const std::string& profileFolder) {
    folder = profileFolder;
    path = folder + "0.profile";
    if (platform::FileExists(path) && !current.Load(path)) SetAside();
}

void GameProfiles::SetAside() {
    std::string refuge = path + ".damaged";
    for (int number = 2; platform::FileExists(refuge); ++number)
        refuge = path + ".damaged" + std::to_string(number);

    if (platform::RenameFile(path, refuge)) {
        Lark::WarnAboutFile(path, "the profile is damaged; it is kept as " + refuge);
    } else {
        Lark::WarnAboutFile(path, "the profile is damaged and cannot be moved; progress will not be saved");
        path.clear();
    }
}

bool GameProfiles::Save() {
    if (path.empty()) return false;
    const std::string text = current.ToText();
    const bool saved = platform::ReadWholeFile(path) == text || platform::ReplaceFile(path, text);
    if (!saved) Lark::WarnAboutFile(path, "cannot be written");
    failureUntold |= !saved;
    return saved;
}

std::optional<std::string> GameProfiles::TakeUntoldFailure() {
    if (!std::exchange(failureUntold, false)) return std::nullopt;
    return path;
}

std::string GameProfiles::GetPlayerFolder() const {
    // The name comes from a file, and must stay one harmless component of the path.
    std::string component = "player-";
    for (const unsigned char character : current.name) {
        component += std::isalnum(character) ? std::string(1, static_cast<char>(character))
                                             : Lark::FormatString("%%%02X", character);
    }
    return folder + component + "/";
}
