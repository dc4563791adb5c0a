// The game's sound effects by name, played through the framework's sound manager.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/critical_section.h"
#include "sound/abstract_sound_system.h"
#include "sound/dsound_manager.h"

class MusicController;

/// Safe on any thread: boards register their sounds while they are built in the background.
///
/// A name stays registered for the whole run. `Unload` does nothing, because boards unload names
/// that they share with others.
class DSoundSoundSystem final : public AbstractSoundSystem, public Lark::DSoundInstanceDeletedHandler {
public:
    /// Both are borrowed and may be null; without a manager the system is not ready.
    DSoundSoundSystem(Lark::DSoundManager* manager, MusicController* musicController);
    ~DSoundSoundSystem() override;

    [[nodiscard]] bool IsReady() const override { return manager != nullptr; }

    /// A name is registered even when its file does not load. Registering it again stops it and
    /// resets its looping and volume, but keeps the first file.
    bool LoadSound(const std::string& path, const std::string& name) override;
    [[nodiscard]] bool IsLoaded(const std::string& name) const override;

    /// Starts another instance. An earlier one plays out, beyond the reach of the other operations.
    void Play(const std::string& name) override;
    void Stop(const std::string& name) override;
    [[nodiscard]] bool IsPlaying(const std::string& name) const override;

    void SetLooping(const std::string& name, bool looping) override;
    /// Ends a fade.
    void SetVolume(const std::string& name, float volume) override;
    [[nodiscard]] float GetVolume(const std::string& name) const override;
    void SetPan(const std::string& name, float pan) override;

    /// From 0 up to the present volume. Fades advance only while the sound plays.
    void FadeIn(const std::string& name, float step) override;
    /// The sound plays on at volume 0.
    void FadeOut(const std::string& name, float step) override;
    void Update(float seconds) override;

    void OnInstanceDeleted(Lark::SoundInstance* instance) override;

private:
    /// The contents of the optional file beside a sound, named after it with ".xml" added.
    struct Parameters {
        float baseVolume = 0;
        float duckFraction = 0;
        float duckSeconds = 0;
    };

    struct Sound {
        unsigned id = 0;
        std::optional<Parameters> parameters;
        bool looping = false;
        float volume = 1;
        float pan = 0;
        float fadeTarget = 1;
        float fadeStep = 0;
        Lark::SoundInstance* instance = nullptr;  ///< The one started last.
    };

    static std::optional<Parameters> ReadParameters(const std::string& soundPath);

    Sound* Find(const std::string& name);
    Lark::SoundInstance* AcquireInstance(unsigned id);
    void DropFinishedInstances();

    Lark::DSoundManager* const manager;
    MusicController* const musicController;
    /// Re-entrant, because the manager calls `OnInstanceDeleted` from within `Play`.
    mutable Lark::CriticalSection mutex;
    /// Each name loaded stays loaded for the game's life, so this is bounded by the sounds that the data
    /// names, and the decoded sounds by `SoundManager::kMaxSounds`.
    std::map<std::string, Sound> sounds;
    unsigned lastSoundId = 0;
};
