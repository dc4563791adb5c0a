// The framework's sound effects: samples loaded under ids, and the instances that play them.
#pragma once

#include <string>

#include "sound/sound_instance.h"

namespace Lark {

/// A sound's name is the path of its file without the extension. Volumes run from 0 to 1.
class SoundManager {
public:
    /// The bound of the decoded sounds held at once, each in a slot of its own.
    static constexpr unsigned kMaxSounds = 256;
    static constexpr int kNoSound = -1;

    virtual ~SoundManager() = default;

    /// Whether there is an output. Without one, loads succeed and instances are silent.
    [[nodiscard]] virtual bool IsReady() const = 0;

    /// The id that holds the name already, or else the highest free one after loading; `kNoSound` on failure.
    virtual int LoadSoundAuto(const std::string& name) = 0;
    virtual bool LoadSoundWithId(unsigned id, const std::string& name) = 0;
    /// Instances of the sound play on.
    virtual void FreeSound(unsigned id) = 0;
    virtual void FreeAllSounds() = 0;
    /// The lowest id without a sample, or `kNoSound`.
    [[nodiscard]] virtual int FindFreeSoundId() const = 0;
    [[nodiscard]] virtual int CountSounds() const = 0;

    /// Multiplies the volume of every instance, playing or yet to come.
    virtual void SetSfxVolume(double volume) = 0;
    /// These two hold for instances made later.
    virtual bool SetSoundBaseVolume(unsigned id, double volume) = 0;
    virtual bool SetSoundBasePan(unsigned id, int pan) = 0;

    /// A new instance in a free channel; null when there is no such channel or no such sound.
    virtual SoundInstance* GetSoundInstance(unsigned id) = 0;
    /// Deletes every instance.
    virtual void FreeAllChannels() = 0;
    /// Instances that were to release themselves still do.
    virtual void StopAll() = 0;

    /// The level of the program's whole output, music included.
    [[nodiscard]] virtual double GetOverallVolume() const = 0;
    virtual void SetOverallVolume(double volume) = 0;
};

}  // namespace Lark
