#include "sound/bg_music_switcher.h"

#include <utility>

namespace {

constexpr float kFadeOutStep = 0.01F;
constexpr float kStartVolume = 0.5F;
constexpr float kFadeInStep = 0.002F;

}  // namespace

BgMusicSwitcher::BgMusicSwitcher(Lark::MusicInterface& player) : soundSystem(player) {}

void BgMusicSwitcher::FadeOutIfChanged(const std::string& path) {
    if (path == currentTrack) return;
    soundSystem.FadeOut(currentChannel, kFadeOutStep);
    std::swap(currentChannel, otherChannel);
    currentTrack.clear();
}

void BgMusicSwitcher::PlayTrack(const std::string& path) {
    if (path == currentTrack) return;
    soundSystem.Unload(currentChannel);
    soundSystem.LoadMusic(path, currentChannel);
    soundSystem.SetLooping(currentChannel, true);
    soundSystem.SetVolume(currentChannel, kStartVolume);
    soundSystem.FadeIn(currentChannel, kFadeInStep);
    currentTrack = path;
}
