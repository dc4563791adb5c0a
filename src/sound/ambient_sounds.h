// The living background of a screen: sounds that loop, or return at random intervals.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "sound/random_ranges.h"

class AbstractSoundSystem;

class AmbientSounds {
public:
    /// Where the sounds are decoded. In the background, the set is silent until all of them are, and its
    /// delays count from then.
    enum class Loading { Now, InBackground };

    /// Each section of the INI file at `path` is the sound `soundFolder` + section + ".ogg". A missing
    /// file gives an empty set. The sound system must outlive the set.
    AmbientSounds(const std::string& path, const std::string& soundFolder, AbstractSoundSystem& soundSystem,
                  Loading loading = Loading::Now);
    AmbientSounds(const AmbientSounds&) = delete;
    AmbientSounds& operator=(const AmbientSounds&) = delete;
    /// Stops the sounds.
    ~AmbientSounds();

    void Update(float seconds);

private:
    struct Sound {
        std::string name;
        bool looping = false;
        RandomRanges volume;
        RandomRanges pause;  ///< Seconds from one start to the next.
        RandomRanges pan;
        RandomRanges fade;  ///< Seconds that a looping sound takes to fade in.
        float elapsed = 0;  ///< Seconds since the last start.
        float next = 0;     ///< The value of `elapsed` at which the sound starts again.
        bool started = false;
    };

    void LoadAll();
    [[nodiscard]] bool IsLoading();
    void StartLoop(const Sound& sound);
    void StartOnce(Sound& sound);
    void DrawVolumeAndPan(const Sound& sound);

    AbstractSoundSystem& soundSystem;
    std::vector<Sound> sounds;
    std::future<void> loading;
};

/// The base of screens that own an ambient set.
class AmbientsHolder {
public:
    /// The set of "environmental/<setName>.ini", with its sounds in "ambients/"; null for an empty name.
    static std::unique_ptr<AmbientSounds> CreateAmbientSounds(
        const std::string& setName, AbstractSoundSystem& soundSystem,
        AmbientSounds::Loading loading = AmbientSounds::Loading::Now);

protected:
    std::unique_ptr<AmbientSounds> ambientSounds;  ///< May be null.
};
