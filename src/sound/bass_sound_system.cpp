#include "sound/bass_sound_system.h"

#include "sound/music_interface.h"

bool BassSoundSystem::LoadSound(const std::string& path, const std::string& name) {
    if (IsLoaded(name)) return true;
    tracks[name] = {.id = ++lastTrackId};
    return player.LoadTrack(lastTrackId, path);
}

void BassSoundSystem::Unload(const std::string& name) {
    if (const Track* track = Find(name)) player.FreeTrack(track->id);
    tracks.erase(name);
}

void BassSoundSystem::Play(const std::string& name) {
    const Track* track = Find(name);
    if (!track) return;
    player.PlayTrack(track->id, 0, !track->looping);
    player.SetTrackVolume(track->id, track->volume);
}

void BassSoundSystem::Stop(const std::string& name) {
    if (const Track* track = Find(name)) player.StopTrack(track->id);
}

bool BassSoundSystem::IsPlaying(const std::string& name) const {
    const auto found = tracks.find(name);
    return found != tracks.end() && player.IsTrackPlaying(found->second.id);
}

void BassSoundSystem::SetLooping(const std::string& name, bool looping) {
    if (Track* track = Find(name)) track->looping = looping;
}

void BassSoundSystem::SetVolume(const std::string& name, float volume) {
    Track* track = Find(name);
    if (!track) return;
    track->volume = volume;
    player.SetTrackVolume(track->id, volume);
}

void BassSoundSystem::SetOverallVolume(float volume) {
    overallVolume = volume;
    player.SetOverallVolume(volume);
}

void BassSoundSystem::FadeIn(const std::string& name, float step) {
    if (const Track* track = Find(name)) {
        player.FadeInTrack(track->id, Lark::MusicInterface::kAnyOffset, step, /*noLoop=*/false);
    }
}

void BassSoundSystem::FadeOut(const std::string& name, float step) {
    if (const Track* track = Find(name)) player.FadeOutTrack(track->id, /*stopWhenSilent=*/true, step);
}

void BassSoundSystem::Update(float seconds) {
    if (!duckSecondsLeft) return;
    *duckSecondsLeft -= seconds;
    if (*duckSecondsLeft > 0) return;
    duckSecondsLeft.reset();
    player.SetOverallVolume(overallVolume);
}

void BassSoundSystem::Duck(float fraction, float seconds) {
    duckSecondsLeft = seconds;
    player.SetOverallVolume((1 - fraction) * overallVolume);
}

BassSoundSystem::Track* BassSoundSystem::Find(const std::string& name) {
    const auto found = tracks.find(name);
    return found != tracks.end() ? &found->second : nullptr;
}
