#include "game/game_profiles.h"

#include <cctype>

#include "base/diag/warning.h"
#include "base/text.h"
#include "platform/files.h"

void GameProfiles::Load(const std::string& profileFolder) {
    FinishSaving();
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

void GameProfiles::Save() {
    if (path.empty()) return;
    // One save at a time, so that the file ends with the last.
    FinishSaving();
    saving = platform::Thread([this, file = path, text = current.ToText()] {
        if (platform::ReadWholeFile(file) == text || platform::ReplaceFile(file, text)) return;
        Lark::WarnAboutFile(file, "cannot be written");
        failureUntold = true;
    });
}

void GameProfiles::FinishSaving() {
    saving.Join();
}

std::optional<std::string> GameProfiles::TakeUntoldFailure() {
    if (!failureUntold.exchange(false)) return std::nullopt;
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
