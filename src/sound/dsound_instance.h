// A sound instance that plays through a voice of the mixer.
#pragma once

#include <atomic>
#include <memory>

#include "sound/sound_instance.h"

namespace platform {
class Voice;
}

namespace Lark {

/// The volume curve: 0..1 to hundredths of a decibel. Whatever is below -20 dB becomes silence.
int ToDecibels(double volume);

class DSoundInstance final : public SoundInstance {
public:
    /// Without a voice the instance accepts every call and is silent.
    DSoundInstance(std::unique_ptr<platform::Voice> voice, double sfxVolume);
    ~DSoundInstance() override;

    void Release() override;
    void SetBaseVolume(double volume) override;
    void SetBasePan(int pan) override;
    void AdjustPitch(double steps) override;
    void SetVolume(double volume) override;
    void SetPan(int pan) override;
    bool Play(bool looping, bool autoRelease) override;
    void Stop() override;
    [[nodiscard]] bool IsPlaying() const override;
    bool IsReleased() override;
    [[nodiscard]] double GetVolume() const override { return volume; }

    void SetSfxVolume(double volume);
    /// Stops as if the sound had ended: auto-release stays as it is.
    void Finish();
    [[nodiscard]] bool IsLooping() const { return looping; }

private:
    void ApplyVolume();
    void ApplyPan();

    const std::unique_ptr<platform::Voice> voice;
    bool looping = false;
    // A loading thread stops a sound by registering it again, while the main thread may be sweeping.
    std::atomic<bool> autoRelease = false;
    std::atomic<bool> released = false;
    double volume = 1;
    double baseVolume = 1;
    double sfxVolume;
    int pan = 0;
    int basePan = 0;
};

}  // namespace Lark
