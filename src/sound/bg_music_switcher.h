// Plays the background music of the current screen, and cross-fades when the track changes.
#pragma once

#include <string>

#include "sound/bass_sound_system.h"

/// For each new screen call `FadeOutIfChanged` and then `PlayTrack`, both with the screen's track.
class BgMusicSwitcher {
public:
    /// The player must outlive the switcher.
    explicit BgMusicSwitcher(Lark::MusicInterface& player);

    /// Unless `path` is playing already, fades the current track out and forgets it.
    void FadeOutIfChanged(const std::string& path);

    /// Unless `path` is playing already, starts it looping at half volume and raises it to full.
    void PlayTrack(const std::string& path);

    /// Empty at first and after a fade-out.

    /// Takes the updates and the music volume, and is the `MusicController` of the sound effects.
    BassSoundSystem& SoundSystem() { return soundSystem; }

private:
    BassSoundSystem soundSystem;
    std::string currentTrack;
    // Two names take turns, so that the track that is fading out is never the one being replaced.
    std::string currentChannel = "bg_music1";
    std::string otherChannel = "bg_music2";
};
