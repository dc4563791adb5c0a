// One playing of a loaded sound, with its own volume, pan, pitch and looping.
#pragma once

namespace Lark {

/// Owned by the sound manager, which may delete it at any time once it is released.
class SoundInstance {
public:
    virtual ~SoundInstance() = default;

    /// Stops the sound and gives its channel back.
    virtual void Release() = 0;

    /// Multiplies the volume.
    virtual void SetBaseVolume(double volume) = 0;
    /// Is added to the pan.
    virtual void SetBasePan(int pan) = 0;

    /// Sets the pitch to so many semitones from the sound's own.
    virtual void AdjustPitch(double steps) = 0;
    virtual void SetVolume(double volume) = 0;
    /// Hundredths of a decibel: -10000 is full left, 10000 full right.
    virtual void SetPan(int pan) = 0;

    /// Plays from the beginning. With `autoRelease` the instance releases itself when it has ended.
    virtual bool Play(bool looping, bool autoRelease) = 0;
    /// Also turns auto-release off, so the instance keeps its channel.
    virtual void Stop() = 0;

    [[nodiscard]] virtual bool IsPlaying() const = 0;
    virtual bool IsReleased() = 0;
    /// The instance's own volume, without the base volume and the effects volume.
    [[nodiscard]] virtual double GetVolume() const = 0;
};

}  // namespace Lark
