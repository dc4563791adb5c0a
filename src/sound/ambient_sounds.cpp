#include "sound/ambient_sounds.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "base/ini.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr float kDefaultPauseSeconds = 15;

/// A value, and a set's section names together with one terminator each, must be shorter than this.
constexpr size_t kTextLimit = 1022;

std::vector<std::string> ReadSections(const Lark::IniFile& ini) {
    std::vector<std::string> sections = ini.Sections();
    size_t size = 0;
    for (const std::string& section : sections) size += section.size() + 1;
    if (size < kTextLimit) return sections;
    std::puts(
        "AmbientSounds FAIL! Not enough space in buffer to load sections from file! "
        "(current buffer size too small)");
    return {};
}

RandomRanges ReadRanges(const Lark::IniFile& ini, const std::string& section, const char* key) {
    const std::string value = ini.GetString(section, key);
    if (value.size() < kTextLimit) return ParseRandomRanges(value);
    std::puts(
        "AmbientSounds FAIL! Not enough space in buffer to load param string from file! "
        "(current buffer size too small)");
    return {};
}

}  // namespace

AmbientSounds::AmbientSounds(const std::string& path, const std::string& soundFolder,
                             AbstractSoundSystem& soundSystem, Loading loading)
    : soundSystem(soundSystem) {
    Lark::IniFile ini;
    if (!ini.Load(path)) return;

    for (const std::string& section : ReadSections(ini)) {
        const RandomRanges loop = ReadRanges(ini, section, "loop");
        Sound sound{.name = soundFolder + section,
                    .looping = !loop.empty() && loop.front().min != 0,
                    .volume = ReadRanges(ini, section, "volume"),
                    .pause = ReadRanges(ini, section, "pause"),
                    .pan = ReadRanges(ini, section, "pan"),
                    .fade = ReadRanges(ini, section, "fade"),
                    .next = RandomIn(ReadRanges(ini, section, "delay"))};
        if (sound.pause.empty()) sound.pause = {{kDefaultPauseSeconds, kDefaultPauseSeconds}};
        sounds.push_back(std::move(sound));
    }
    // Decoding a set takes longer than a frame. The sound system may be used from any thread.
    if (loading == Loading::Now) {
        LoadAll();
    } else {
        this->loading = std::async(std::launch::async, [this] { LoadAll(); });
    }
}

void AmbientSounds::LoadAll() {
    for (const Sound& sound : sounds) soundSystem.LoadSound(sound.name + ".ogg", sound.name);
}

bool AmbientSounds::IsLoading() {
    if (!loading.valid()) return false;
    if (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    loading.get();
    return false;
}

AmbientSounds::~AmbientSounds() {
    if (loading.valid()) loading.wait();
    for (const Sound& sound : sounds) {
        soundSystem.Stop(sound.name);
        soundSystem.Unload(sound.name);
    }
}

void AmbientSounds::Update(float seconds) {
    if (IsLoading()) return;
    for (Sound& sound : sounds) {
        if (sound.looping) {
            if (!sound.started) StartLoop(sound);
        } else if (sound.next <= sound.elapsed) {
            StartOnce(sound);
        }
        sound.started = true;
        sound.elapsed += seconds;
    }
}

void AmbientSounds::StartLoop(const Sound& sound) {
    soundSystem.SetLooping(sound.name, true);
    DrawVolumeAndPan(sound);
    FadeInSoundOver(sound.name, RandomIn(sound.fade), soundSystem);
    soundSystem.Play(sound.name);
}

void AmbientSounds::StartOnce(Sound& sound) {
    DrawVolumeAndPan(sound);
    soundSystem.Play(sound.name);
    sound.elapsed = 0;
    sound.next = RandomIn(sound.pause);
}

void AmbientSounds::DrawVolumeAndPan(const Sound& sound) {
    soundSystem.SetVolume(sound.name, RandomIn(sound.volume));
    soundSystem.SetPan(sound.name, RandomIn(sound.pan));
}

std::unique_ptr<AmbientSounds> AmbientsHolder::CreateAmbientSounds(const std::string& setName,
                                                                   AbstractSoundSystem& soundSystem,
                                                                   AmbientSounds::Loading loading) {
    if (setName.empty()) return nullptr;
    return std::make_unique<AmbientSounds>("environmental/" + setName + ".ini", "ambients/", soundSystem,
                                           loading);
}
