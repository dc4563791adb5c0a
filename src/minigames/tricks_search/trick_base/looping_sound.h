// A sound that loops for as long as this object lives, so that no way out of a level leaves it playing.
#pragma once

#include <string>
#include <utility>

#include "sound/abstract_sound_system.h"

class LoopingSound {
public:
    LoopingSound(AbstractSoundSystem& sounds, std::string soundName)
        : sounds(sounds), name(std::move(soundName)), volume(sounds.GetVolume(name)) {
        sounds.SetLooping(name, true);
        sounds.Play(name);
    }
    ~LoopingSound() {
        sounds.Stop(name);
        sounds.SetVolume(name, volume);
    }
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;

    void FadeOut(float seconds) { FadeOutSound(sounds, name, seconds); }

private:
    AbstractSoundSystem& sounds;
    std::string name;
    float volume;
};
