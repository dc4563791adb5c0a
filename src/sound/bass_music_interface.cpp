#include "sound/bass_music_interface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/diag/logger.h"
#include "base/pak/pak_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/audio/decoders.h"
#include "platform/audio/voice.h"
#include "platform/files.h"

namespace Lark {
namespace {

using State = platform::Voice::State;
using Decoder = std::unique_ptr<platform::AudioStream> (*)(std::string file);

/// The amplification at which a module plays as it was written.
constexpr float kNeutralAmplification = 0.5F;

/// Null for a file that is no stream, and so must be a module.
Decoder StreamDecoderFor(const std::string& path) {
    const std::string extension = ToLower(GetExtension(path));
    if (extension == "wav") return platform::OpenWaveStream;
    if (extension == "ogg") return platform::OpenOggStream;
    if (extension == "mp3") return platform::OpenMp3Stream;
    return nullptr;
}

/// Music levels are whole percent from 0 to 100.
float ToWholePercent(double level) {
    return level > 0 ? static_cast<float>(std::floor(std::min(level, 1.0) * 100) / 100) : 0;
}

}  // namespace

struct BassMusicInterface::Track {
    Track(platform::Mixer& mixer, std::unique_ptr<platform::AudioStream> stream, bool isModule)
        : voice(mixer, std::move(stream)), isModule(isModule) {
        voice.SetLooping(isModule);
    }

    void Start(int offset, bool noLoop) {
        voice.Stop();
        voice.SetLooping(!noLoop);
        if (offset != kAnyOffset) voice.Seek(0);  // An offset outside the track leaves it there.
        if (offset > 0) voice.Seek(static_cast<uint32_t>(offset));
        voice.Play();
    }

    void Stop() {
        volume = 0;
        voice.Stop();
    }

    void StepFade() {
        volume += volumeStep;
        if (volume > volumeLimit) {
            volume = volumeLimit;
            volumeStep = 0;
        } else if (volume < 0) {
            volume = volumeStep = 0;
            if (stopWhenSilent) voice.Stop();
        }
    }

    platform::Voice voice;
    const bool isModule;
    double volume = 0;
    double volumeStep = 0;  ///< 0 when there is no fade.
    double volumeLimit = 1;
    bool stopWhenSilent = false;
    /// The volume that was applied last. Stopping leaves it alone, so a resumed track is heard again.
    float level = 1;
    float amplification = 1;
};

BassMusicInterface::BassMusicInterface(platform::Mixer& mixer) : mixer(mixer) {}

BassMusicInterface::~BassMusicInterface() = default;

bool BassMusicInterface::LoadTrack(int id, const std::string& path) {
    const Decoder streamDecoder = StreamDecoderFor(path);
    const bool isModule = streamDecoder == nullptr;
    const Decoder decode = isModule ? platform::OpenModuleStream : streamDecoder;

    auto file = isModule ? PakReadWholeFile(path) : platform::ReadWholeFile(path);
    auto stream = file ? decode(std::move(*file)) : nullptr;
    if (!stream) {
        GetGameLogger().Log("BassMusicInterface", LogLevel::Error, "could not load music \"%s\"",
                            path.c_str());
        return false;
    }
    const auto [entry, isNew] =
        tracks.emplace(id, std::make_unique<Track>(mixer, std::move(stream), isModule));
    if (isNew) ApplyGain(*entry->second);
    return true;
}

void BassMusicInterface::FreeTrack(int id) {
    tracks.erase(id);
}

void BassMusicInterface::FreeAllTracks() {
    tracks.clear();
}

void BassMusicInterface::PlayTrack(int id, int offset, bool noLoop) {
    Track* track = Find(id);
    if (!track) return;
    track->volume = track->volumeLimit;
    track->volumeStep = 0;
    ApplyVolume(*track);
    track->Start(offset, noLoop);
}

void BassMusicInterface::StopTrack(int id) {
    if (Track* track = Find(id)) track->Stop();
}

void BassMusicInterface::PauseTrack(int id) {
    if (Track* track = Find(id)) track->voice.Pause();
}

void BassMusicInterface::ResumeTrack(int id) {
    if (Track* track = Find(id)) track->voice.Play();
}

void BassMusicInterface::StopAllTracks() {
    for (const auto& [id, track] : tracks) track->Stop();
}

void BassMusicInterface::PauseAllTracks() {
    for (const auto& [id, track] : tracks) track->voice.Pause();
}

void BassMusicInterface::ResumeAllTracks() {
    for (const auto& [id, track] : tracks) {
        if (track->voice.GetState() == State::Paused) track->voice.Play();
    }
}

bool BassMusicInterface::IsTrackPlaying(int id) const {
    const Track* track = Find(id);
    return track && track->voice.GetState() == State::Playing;
}

void BassMusicInterface::FadeInTrack(int id, int offset, double speed, bool noLoop) {
    Track* track = Find(id);
    if (!track) return;
    track->volumeStep = speed;
    track->stopWhenSilent = noLoop;
    ApplyVolume(*track);
    track->Start(track->isModule && offset == kAnyOffset ? 0 : offset, noLoop);
}

void BassMusicInterface::FadeOutTrack(int id, bool stopWhenSilent, double speed) {
    Track* track = Find(id);
    if (!track) return;
    if (track->volume != 0) track->volumeStep = -speed;
    track->stopWhenSilent = stopWhenSilent;
}

void BassMusicInterface::FadeOutAllTracks(bool stopWhenSilent, double speed) {
    for (const auto& [id, track] : tracks) {
        track->volumeStep = -speed;
        track->stopWhenSilent = stopWhenSilent;
    }
}

void BassMusicInterface::SetTrackVolume(int id, double volume) {
    Track* track = Find(id);
    if (!track) return;
    track->volume = volume;
    ApplyVolume(*track);
}

void BassMusicInterface::SetTrackVolumeLimit(int id, double limit) {
    Track* track = Find(id);
    if (!track) return;
    track->volumeLimit = limit;
    track->volume = std::min(track->volume, limit);
    ApplyVolume(*track);
}

void BassMusicInterface::SetTrackAttribute(int id, double value) {
    Track* track = Find(id);
    if (!track || !track->isModule) return;
    track->amplification = ToWholePercent(value) / kNeutralAmplification;
    ApplyGain(*track);
}

void BassMusicInterface::SetOverallVolume(double volume) {
    overallGain = ToWholePercent(volume);
    for (const auto& [id, track] : tracks) ApplyGain(*track);
}

void BassMusicInterface::Update() {
    for (const auto& [id, track] : tracks) {
        if (track->volumeStep == 0) continue;
        track->StepFade();
        ApplyVolume(*track);
    }
}

BassMusicInterface::Track* BassMusicInterface::Find(int id) const {
    const auto found = tracks.find(id);
    return found != tracks.end() ? found->second.get() : nullptr;
}

void BassMusicInterface::ApplyVolume(Track& track) const {
    track.level = ToWholePercent(track.volume);
    ApplyGain(track);
}

void BassMusicInterface::ApplyGain(Track& track) const {
    track.voice.SetGain(track.level * track.amplification * overallGain);
}

}  // namespace Lark
