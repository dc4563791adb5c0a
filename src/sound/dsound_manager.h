// The sound manager over the platform's mixer: 256 samples and 32 channels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "sound/sound_manager.h"

namespace platform {
class Mixer;
struct Sample;
}  // namespace platform

namespace Lark {

class DSoundInstance;

/// For whoever keeps pointers to instances.
class DSoundInstanceDeletedHandler {
public:
    /// Called just before the instance is deleted.
    virtual void OnInstanceDeleted(SoundInstance* instance) = 0;

protected:
    ~DSoundInstanceDeletedHandler() = default;
};

/// Has no lock of its own: channels belong to the main thread, and another thread may only load
/// under an id that nobody else is using.
class DSoundManager final : public SoundManager {
public:
    static constexpr int kChannelCount = 32;

    /// `mixer` is borrowed, and null when there is no audio output. Decoded sounds are cached in
    /// "cached" under `appDataFolder`; with an empty folder nothing is cached.
    DSoundManager(platform::Mixer* mixer, std::string appDataFolder);
    ~DSoundManager() override;

    [[nodiscard]] bool IsReady() const override { return mixer != nullptr; }
    int LoadSoundAuto(const std::string& name) override;
    bool LoadSoundWithId(unsigned id, const std::string& name) override;
    void FreeSound(unsigned id) override;
    void FreeAllSounds() override;
    [[nodiscard]] int FindFreeSoundId() const override;
    [[nodiscard]] int CountSounds() const override;
    void SetSfxVolume(double volume) override;
    bool SetSoundBaseVolume(unsigned id, double volume) override;
    bool SetSoundBasePan(unsigned id, int pan) override;
    SoundInstance* GetSoundInstance(unsigned id) override;
    void FreeAllChannels() override;
    void StopAll() override;
    [[nodiscard]] double GetOverallVolume() const override;
    void SetOverallVolume(double volume) override;

    [[nodiscard]] bool HasSound(unsigned id) const;

    /// The handler is borrowed; null unregisters it.
    void SetInstanceDeletedHandler(DSoundInstanceDeletedHandler* handler) { deletedHandler = handler; }

    /// Ends every looping sound, so that none outlives the screen that started it.
    void ReleaseLoopingChannels();

    /// When no channel is free, frees the quietest one that does not loop: the last of equals, and
    /// never one louder than 1.
    void StealQuietestChannel();

private:
    struct SoundSlot {
        std::shared_ptr<const platform::Sample> sample;
        std::string name;
        double baseVolume = 1;
        int basePan = 0;
    };
    using Channel = std::unique_ptr<DSoundInstance>;

    Channel* FindFreeChannel();
    void ReleaseFreeChannels();
    void EmptyChannel(Channel& channel, const char* logSuffix);

    platform::Mixer* const mixer;
    const std::string appDataFolder;
    std::array<SoundSlot, kMaxSounds> sounds;
    std::array<Channel, kChannelCount> channels;
    double sfxVolume = 1;
    double overallVolume = 1;
    uint32_t lastSweepTicks = 0;
    DSoundInstanceDeletedHandler* deletedHandler = nullptr;
};

}  // namespace Lark
