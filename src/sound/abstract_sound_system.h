// The game's sounds by name: a file is registered once, then played, looped and faded by that name.
// This class itself is the silent system, for a machine without audio.
#pragma once

#include <string>

class SimpleXmlNode;

/// Volumes run from 0 to 1, pans from -100 (left) to 100 (right), and a step is the change of volume
/// at each `Update`. Operations on a name that is not registered do nothing.
class AbstractSoundSystem {
public:
    virtual ~AbstractSoundSystem() = default;

    [[nodiscard]] virtual bool IsReady() const { return true; }

    virtual bool LoadSound(const std::string& /*path*/, const std::string& /*name*/) { return true; }
    virtual bool LoadMusic(const std::string& /*path*/, const std::string& /*name*/) { return true; }
    [[nodiscard]] virtual bool IsLoaded(const std::string& /*name*/) const { return true; }
    virtual void Unload(const std::string& /*name*/) {}

    virtual void Play(const std::string& /*name*/) {}
    virtual void Stop(const std::string& /*name*/) {}
    [[nodiscard]] virtual bool IsPlaying(const std::string& /*name*/) const { return true; }

    /// Holds from the next `Play` on.
    virtual void SetLooping(const std::string& /*name*/, bool /*looping*/) {}
    virtual void SetVolume(const std::string& /*name*/, float /*volume*/) {}
    [[nodiscard]] virtual float GetVolume(const std::string& /*name*/) const { return 0; }
    virtual void SetPan(const std::string& /*name*/, float /*pan*/) {}
    virtual void SetOverallVolume(float /*volume*/) {}

    virtual void FadeIn(const std::string& /*name*/, float /*step*/) {}
    virtual void FadeOut(const std::string& /*name*/, float /*step*/) {}

    /// Called once for each fixed update.
    virtual void Update(float /*seconds*/) {}
};

/// Registers the "path" of each "Sound" child of `node` under its "id".
void RegisterXmlSounds(const SimpleXmlNode& node, AbstractSoundSystem& system);

/// Fades the sound from silence up to its present volume. With no time to fade it keeps that volume.
void FadeInSoundOver(const std::string& name, float seconds, AbstractSoundSystem& system);
/// Fades the sound from its present volume to silence. With no time to fade it is silent after one update.
void FadeOutSound(AbstractSoundSystem& system, const std::string& name, float seconds);
