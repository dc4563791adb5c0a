#include "sound/dsound_manager.h"

#include <algorithm>
#include <utility>

#include "base/diag/logger.h"
#include "platform/audio/voice.h"
#include "platform/clock.h"
#include "sound/dsound_instance.h"
#include "sound/sound_files.h"

namespace Lark {
namespace {

constexpr const char* kLogCategory = "DSoundManager";
constexpr uint32_t kSweepIntervalMs = 1000;

}  // namespace

DSoundManager::DSoundManager(platform::Mixer* mixer, std::string appDataFolder)
    : mixer(mixer), appDataFolder(std::move(appDataFolder)) {}

DSoundManager::~DSoundManager() {
    FreeAllChannels();
}

int DSoundManager::LoadSoundAuto(const std::string& name) {
    for (unsigned id = 0; id < kMaxSounds; ++id) {
        if (HasSound(id) && sounds[id].name == name) return static_cast<int>(id);
    }
    for (unsigned id = kMaxSounds; id-- > 0;) {
        if (!HasSound(id)) return LoadSoundWithId(id, name) ? static_cast<int>(id) : kNoSound;
    }
    return kNoSound;
}

bool DSoundManager::LoadSoundWithId(unsigned id, const std::string& name) {
    if (id >= kMaxSounds) return false;
    FreeSound(id);
    if (!mixer) return true;

    auto sample = LoadSample(name, appDataFolder);
    if (!sample) return false;
    sounds[id].sample = std::make_shared<platform::Sample>(std::move(*sample));
    sounds[id].name = name;
    return true;
}

void DSoundManager::FreeSound(unsigned id) {
    if (id >= kMaxSounds) return;
    sounds[id].sample.reset();
    sounds[id].name.clear();
}

void DSoundManager::FreeAllSounds() {
    for (unsigned id = 0; id < kMaxSounds; ++id) FreeSound(id);
}

bool DSoundManager::HasSound(unsigned id) const {
    return id < kMaxSounds && sounds[id].sample != nullptr;
}

int DSoundManager::FindFreeSoundId() const {
    for (unsigned id = 0; id < kMaxSounds; ++id) {
        if (!HasSound(id)) return static_cast<int>(id);
    }
    return kNoSound;
}

int DSoundManager::CountSounds() const {
    return static_cast<int>(
        std::ranges::count_if(sounds, [](const SoundSlot& s) { return s.sample != nullptr; }));
}

void DSoundManager::SetSfxVolume(double volume) {
    sfxVolume = volume;
    for (const Channel& channel : channels) {
        if (channel) channel->SetSfxVolume(volume);
    }
}

bool DSoundManager::SetSoundBaseVolume(unsigned id, double volume) {
    if (id >= kMaxSounds) return false;
    sounds[id].baseVolume = volume;
    return true;
}

bool DSoundManager::SetSoundBasePan(unsigned id, int pan) {
    if (id >= kMaxSounds) return false;
    sounds[id].basePan = pan;
    return true;
}

double DSoundManager::GetOverallVolume() const {
    return mixer ? mixer->MasterGain() : overallVolume;
}

void DSoundManager::SetOverallVolume(double volume) {
    overallVolume = volume;
    if (mixer) mixer->SetMasterGain(volume);
}

SoundInstance* DSoundManager::GetSoundInstance(unsigned id) {
    if (id >= kMaxSounds) return nullptr;
    Channel* channel = FindFreeChannel();
    if (!channel) return nullptr;

    const SoundSlot& sound = sounds[id];
    std::unique_ptr<platform::Voice> voice;
    if (mixer) {
        auto stream = platform::OpenSampleStream(sound.sample);
        if (!stream) return nullptr;
        voice = std::make_unique<platform::Voice>(*mixer, std::move(stream));
    }
    *channel = std::make_unique<DSoundInstance>(std::move(voice), sfxVolume);

    SoundInstance* instance = channel->get();
    GetGameLogger().Log(kLogCategory, LogLevel::Debug, "created instance at %p, from GetSoundInstance(%u)",
                        static_cast<void*>(instance), id);
    instance->SetBasePan(sound.basePan);
    instance->SetBaseVolume(sound.baseVolume);
    return instance;
}

void DSoundManager::FreeAllChannels() {
    for (Channel& channel : channels) {
        if (channel) EmptyChannel(channel, "");
    }
}

void DSoundManager::StopAll() {
    for (const Channel& channel : channels) {
        if (channel) channel->Finish();
    }
}

void DSoundManager::ReleaseLoopingChannels() {
    for (const Channel& channel : channels) {
        if (channel && channel->IsLooping()) channel->Release();
    }
    ReleaseFreeChannels();
}

void DSoundManager::StealQuietestChannel() {
    if (FindFreeChannel()) return;

    DSoundInstance* quietest = nullptr;
    double lowestVolume = 1;
    for (const Channel& channel : channels) {
        if (channel->IsLooping() || channel->GetVolume() > lowestVolume) continue;
        quietest = channel.get();
        lowestVolume = channel->GetVolume();
    }
    if (quietest) quietest->Release();
    ReleaseFreeChannels();
}

DSoundManager::Channel* DSoundManager::FindFreeChannel() {
    const uint32_t now = platform::Ticks();
    if (now - lastSweepTicks > kSweepIntervalMs) {
        ReleaseFreeChannels();
        lastSweepTicks = now;
    }
    for (Channel& channel : channels) {
        if (channel && channel->IsReleased()) EmptyChannel(channel, ", from FindFreeChannel()");
        if (!channel) return &channel;
    }
    return nullptr;
}

void DSoundManager::ReleaseFreeChannels() {
    for (Channel& channel : channels) {
        if (channel && channel->IsReleased()) EmptyChannel(channel, ", from ReleaseFreeChannels()");
    }
}

void DSoundManager::EmptyChannel(Channel& channel, const char* logSuffix) {
    GetGameLogger().Log(kLogCategory, LogLevel::Debug, "deleted instance at %p%s",
                        static_cast<void*>(channel.get()), logSuffix);
    if (deletedHandler) deletedHandler->OnInstanceDeleted(channel.get());
    channel.reset();
}

}  // namespace Lark
