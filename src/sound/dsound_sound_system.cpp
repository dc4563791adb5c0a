#include "sound/dsound_sound_system.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/diag/logger.h"
#include "base/paths.h"
#include "base/xml/simple_xml.h"
#include "platform/files.h"
#include "sound/music_controller.h"

namespace {

constexpr const char* kLogCategory = "DSoundSoundSystem";

/// From decibels to the hundredths that an instance takes.
int ToInstancePan(float pan) {
    constexpr float kFullPan = 100;
    return std::isnan(pan) ? 0 : static_cast<int>(std::clamp(pan, -kFullPan, kFullPan) * 100);
}

float StepTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

DSoundSoundSystem::DSoundSoundSystem(Lark::DSoundManager* manager, MusicController* musicController)
    : manager(manager), musicController(musicController) {
    if (manager) manager->SetInstanceDeletedHandler(this);
}

DSoundSoundSystem::~DSoundSoundSystem() {
    if (manager) manager->SetInstanceDeletedHandler(nullptr);
}

bool DSoundSoundSystem::LoadSound(const std::string& path, const std::string& name) {
    const std::scoped_lock lock(mutex);
    if (IsLoaded(name)) {
        Stop(name);
        SetLooping(name, false);
        SetVolume(name, 1);
        return true;
    }

    const unsigned id = ++lastSoundId;
    const bool loaded = manager && manager->LoadSoundWithId(id, RemoveExtension(path));
    if (!loaded) {
        GetGameLogger().Log(kLogCategory, Lark::LogLevel::Error, "could not load sound \"%s\" by path \"%s\"",
                            name.c_str(), path.c_str());
    }
    sounds[name] = {.id = id, .parameters = ReadParameters(path)};
    return loaded;
}

bool DSoundSoundSystem::IsLoaded(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    return sounds.contains(name);
}

void DSoundSoundSystem::Play(const std::string& name) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound) return;
    if (sound->parameters && musicController) {
        musicController->Duck(sound->parameters->duckFraction, sound->parameters->duckSeconds);
    }

    DropFinishedInstances();
    Lark::SoundInstance* instance = AcquireInstance(sound->id);
    GetGameLogger().Log(kLogCategory, Lark::LogLevel::Debug, "got new sound instance at %p, for sound %s",
                        static_cast<void*>(instance), name.c_str());
    if (!instance) return;

    instance->SetVolume(sound->volume);
    if (sound->parameters) instance->SetBaseVolume(sound->parameters->baseVolume);
    instance->SetPan(ToInstancePan(sound->pan));
    instance->Play(sound->looping, /*autoRelease=*/true);
    sound->instance = instance;
}

void DSoundSoundSystem::Stop(const std::string& name) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound || !sound->instance) return;
    // An instance that is merely stopped would hold its channel, with nobody left to release it.
    sound->instance->Release();
    sound->instance = nullptr;
}

bool DSoundSoundSystem::IsPlaying(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    const auto found = sounds.find(name);
    return found != sounds.end() && found->second.instance && found->second.instance->IsPlaying();
}

void DSoundSoundSystem::SetLooping(const std::string& name, bool looping) {
    const std::scoped_lock lock(mutex);
    if (Sound* sound = Find(name)) sound->looping = looping;
}

void DSoundSoundSystem::SetVolume(const std::string& name, float volume) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound) return;
    sound->volume = sound->fadeTarget = volume;
    if (IsPlaying(name)) sound->instance->SetVolume(volume);
}

float DSoundSoundSystem::GetVolume(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    const auto found = sounds.find(name);
    return found != sounds.end() ? found->second.volume : 0;
}

void DSoundSoundSystem::SetPan(const std::string& name, float pan) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound) return;
    sound->pan = pan;
    if (IsPlaying(name)) sound->instance->SetPan(ToInstancePan(pan));
}

void DSoundSoundSystem::FadeIn(const std::string& name, float step) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound) return;
    const float target = sound->volume;
    SetVolume(name, 0);
    sound->fadeTarget = target;
    sound->fadeStep = step;
}

void DSoundSoundSystem::FadeOut(const std::string& name, float step) {
    const std::scoped_lock lock(mutex);
    Sound* sound = Find(name);
    if (!sound) return;
    sound->fadeTarget = 0;
    sound->fadeStep = step;
}

void DSoundSoundSystem::Update(float /*seconds*/) {
    const std::scoped_lock lock(mutex);
    DropFinishedInstances();
    for (auto& [name, sound] : sounds) {
        if (!sound.instance || sound.volume == sound.fadeTarget) continue;
        sound.volume = StepTowards(sound.volume, sound.fadeTarget, std::abs(sound.fadeStep));
        sound.instance->SetVolume(sound.volume);
    }
}

void DSoundSoundSystem::OnInstanceDeleted(Lark::SoundInstance* instance) {
    const std::scoped_lock lock(mutex);
    for (auto& [name, sound] : sounds) {
        if (sound.instance == instance) sound.instance = nullptr;
    }
}

std::optional<DSoundSoundSystem::Parameters> DSoundSoundSystem::ReadParameters(const std::string& soundPath) {
    const std::string path = soundPath + ".xml";
    if (!platform::FileExists(path)) return std::nullopt;
    const SimpleXml xml(path);
    if (!xml.IsOk()) return std::nullopt;

    const SimpleXmlNode params = xml.GetRoot("params");
    return Parameters{.baseVolume = params.GetFloat("v") / 100,
                      .duckFraction = params.GetFloat("m") / 100,
                      .duckSeconds = params.GetFloat("t")};
}

DSoundSoundSystem::Sound* DSoundSoundSystem::Find(const std::string& name) {
    const auto found = sounds.find(name);
    return found != sounds.end() ? &found->second : nullptr;
}

Lark::SoundInstance* DSoundSoundSystem::AcquireInstance(unsigned id) {
    // A sound with nothing to play must not cost another sound its channel.
    if (!manager || !manager->HasSound(id)) return nullptr;
    if (Lark::SoundInstance* instance = manager->GetSoundInstance(id)) return instance;
    manager->StealQuietestChannel();
    return manager->GetSoundInstance(id);
}

void DSoundSoundSystem::DropFinishedInstances() {
    for (auto& [name, sound] : sounds) {
        if (sound.instance && (!sound.instance->IsPlaying() || sound.instance->IsReleased())) {
            sound.instance = nullptr;
        }
    }
}
