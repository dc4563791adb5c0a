#include "shell/resources/resource_records.h"

#include "base/numbers.h"
#include "shell/resources/resource_host.h"

namespace Lark {

std::string BaseRes::Text(std::string_view attribute, std::string_view fallback) const {
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? found->second : std::string(fallback);
}

int BaseRes::Number(std::string_view attribute, int fallback) const {
    return Has(attribute) ? LeadingInt(Text(attribute)) : fallback;
}

void ImageRes::Unload(ResourceHost& /*host*/) {
    image.Release();
}

void SoundRes::Unload(ResourceHost& host) {
    SoundManager* soundManager = host.GetSoundManager();
    if (IsLoaded() && soundManager) soundManager->FreeSound(soundId);
    soundId = SoundManager::kNoSound;
}

void FontRes::Unload(ResourceHost& /*host*/) {
    font.reset();
    image.Release();
}

}  // namespace Lark
