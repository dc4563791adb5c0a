// Music by name: the game's sound interface over the framework's music player.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sound/abstract_sound_system.h"
#include "sound/music_controller.h"

namespace Lark {
class MusicInterface;
}

/// Music has no pan, and `GetVolume` answers 0 for every name.
class BassSoundSystem final : public AbstractSoundSystem, public MusicController {
public:
    /// The player must outlive the system.
    explicit BassSoundSystem(Lark::MusicInterface& player) : player(player) {}

    /// A name is registered even when its file does not load, and keeps its first file until unloaded.
    bool LoadSound(const std::string& path, const std::string& name) override;
    bool LoadMusic(const std::string& path, const std::string& name) override {
        return LoadSound(path, name);
    }
    [[nodiscard]] bool IsLoaded(const std::string& name) const override { return tracks.contains(name); }
    void Unload(const std::string& name) override;

    /// Always from the beginning.
    void Play(const std::string& name) override;
    void Stop(const std::string& name) override;
    [[nodiscard]] bool IsPlaying(const std::string& name) const override;

    void SetLooping(const std::string& name, bool looping) override;
    void SetVolume(const std::string& name, float volume) override;
    /// The level to which the music returns after a duck.
    void SetOverallVolume(float volume) override;

    /// Starts the track, looping, and raises it from its present volume to full.
    void FadeIn(const std::string& name, float step) override;
    /// Stops the track once it is silent.
    void FadeOut(const std::string& name, float step) override;
    void Update(float seconds) override;

    void Duck(float fraction, float seconds) override;

private:
    struct Track {
        int id = 0;
        bool looping = false;
        float volume = 1;
    };

    Track* Find(const std::string& name);

    Lark::MusicInterface& player;
    std::map<std::string, Track> tracks;
    int lastTrackId = 0;
    float overallVolume = 1;
    std::optional<float> duckSecondsLeft;
};
