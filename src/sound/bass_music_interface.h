// The music player over the platform's mixer and decoders.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sound/music_interface.h"

namespace platform {
class Mixer;
}

namespace Lark {

class BassMusicInterface final : public MusicInterface {
public:
    /// The mixer must outlive the player. Where there is none, a plain `MusicInterface` is the player.
    explicit BassMusicInterface(platform::Mixer& mixer);
    ~BassMusicInterface() override;

    bool LoadTrack(int id, const std::string& path) override;
    void FreeTrack(int id) override;
    void FreeAllTracks() override;
    void PlayTrack(int id, int offset, bool noLoop) override;
    void StopTrack(int id) override;
    void PauseTrack(int id) override;
    void ResumeTrack(int id) override;
    void StopAllTracks() override;
    void PauseAllTracks() override;
    void ResumeAllTracks() override;
    [[nodiscard]] bool IsTrackPlaying(int id) const override;
    void FadeInTrack(int id, int offset, double speed, bool noLoop) override;
    void FadeOutTrack(int id, bool stopWhenSilent, double speed) override;
    void FadeOutAllTracks(bool stopWhenSilent, double speed) override;
    void SetTrackVolume(int id, double volume) override;
    void SetTrackVolumeLimit(int id, double limit) override;
    void SetTrackAttribute(int id, double value) override;
    void SetOverallVolume(double volume) override;
    void Update() override;

private:
    struct Track;

    [[nodiscard]] Track* Find(int id) const;
    void ApplyVolume(Track& track) const;
    void ApplyGain(Track& track) const;

    platform::Mixer& mixer;
    std::map<int, std::unique_ptr<Track>> tracks;
    float overallGain = 1;
};

}  // namespace Lark
