// Sounds by id, and the volumes. Muting silences the output and leaves the player's volumes as they are.

#include "shell/app_base.h"
#include "shell/environment.h"
#include "sound/bass_music_interface.h"
#include "sound/dsound_manager.h"

namespace Lark {

std::unique_ptr<MusicInterface> AppBase::CreateMusicInterface() {
    if (platform::Mixer* mixer = GetMixer()) return std::make_unique<BassMusicInterface>(*mixer);
    return std::make_unique<MusicInterface>();
}

SoundManager* AppBase::GetSoundManager() const {
    return soundManager.get();
}

platform::Mixer* AppBase::GetMixer() const {
    return environment->OpenAudio();
}

void AppBase::PlaySoundId(int id) {
    PlaySound(id, std::nullopt);
}

void AppBase::PlaySoundIdWithPan(int id, int pan) {
    PlaySound(id, pan);
}

void AppBase::PlaySound(int id, std::optional<int> pan) {
    SoundInstance* instance = soundManager ? soundManager->GetSoundInstance(id) : nullptr;
    if (!instance) return;
    if (pan) instance->SetPan(*pan);
    instance->Play(false, true);
}

void AppBase::SetMusicVolume(double volume) {
    musicVolume = volume;
    if (musicInterface) musicInterface->SetOverallVolume(muteCount > 0 ? 0 : volume);
}

void AppBase::SetSfxVolume(double volume) {
    sfxVolume = volume;
    if (soundManager) soundManager->SetSfxVolume(muteCount > 0 ? 0 : volume);
}

double AppBase::GetOverallVolume() {
    return soundManager->GetOverallVolume();
}

void AppBase::SetOverallVolume(double volume) {
    sfxVolume = volume;
    soundManager->SetOverallVolume(volume);
}

void AppBase::Mute(bool automatic) {
    ++muteCount;
    if (automatic) ++autoMuteCount;
    ApplyVolumes();
}

void AppBase::Unmute(bool automatic) {
    if (muteCount > 0) {
        --muteCount;
        if (automatic) --autoMuteCount;
    }
    ApplyVolumes();
}

void AppBase::ApplyVolumes() {
    SetMusicVolume(musicVolume);
    SetSfxVolume(sfxVolume);
}

}  // namespace Lark
