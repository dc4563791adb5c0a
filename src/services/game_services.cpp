#include "services/game_services.h"

#include <algorithm>

#include "base/diag/warning.h"
#include "display/font.h"
#include "display/memory_image.h"
#include "services/level_record.h"
#include "services/texts.h"
#include "sound/abstract_sound_system.h"

namespace {

GameServices* instance = nullptr;

}  // namespace

GameServices::GameServices() {
    instance = this;
}

GameServices::~GameServices() {
    if (instance == this) instance = nullptr;
}

GameServices& GameServices::Instance() {
    return *instance;
}

void GameServices::UnlockInput() {
    inputLocks = std::max(inputLocks - 1, 0);
}

std::unique_ptr<Lark::MemoryImage> GameServices::LoadImageForDisplay(const std::string& path, bool commit) {
    if (path.empty()) return nullptr;
    auto image = LoadImageFile(path, commit);
    if (!image) {
        Lark::WarnAboutFile(path, "the picture is missing or damaged");
    } else if (IsHardwareDrawing()) {
        image->textureFlags |= Lark::MemoryImage::kUseA8R8G8B8;
    }
    return image;
}

std::unique_ptr<Lark::Font> GameServices::MakeFont(const std::string& path) {
    return GetFont(path)->Duplicate();
}

std::string GameServices::ResolveText(std::string_view key) const {
    constexpr std::string_view kLevelText = ":loc_lvl:";
    constexpr std::string_view kLiteral = ":lvl:";
    if (key.starts_with(kLevelText)) return GetLevelTexts().GetText(key.substr(kLevelText.size()));
    if (key.starts_with(kLiteral)) return std::string(key.substr(kLiteral.size()));
    return GetTexts().GetText(key);
}

void GameServices::PlaySound(const std::string& name) {
    GetSoundSystem().Play(name);
}

bool GameServices::HasNextPart(std::string_view name) const {
    const LevelRecord* level = FindLevel(name);
    return level != nullptr && !level->nextPart.empty();
}
