// The framework's music player: tracks under ids, each with its own volume and fade. This class
// itself is the silent player.
#pragma once

#include <string>

namespace Lark {

/// Volumes run from 0 to 1, and a speed is the change of volume at each `Update`. An offset is the
/// order to start at in a module, and a position in bytes of decoded sound in a stream. Operations
/// on an id without a track do nothing.
class MusicInterface {
public:
    /// The offset that asks for no particular position.
    static constexpr int kAnyOffset = -1;

    virtual ~MusicInterface() = default;

    /// WAV, Ogg and MP3 files are streams, read from the disk; any other file is a module, and may
    /// lie in the archive. An id that has a track already keeps it.
    virtual bool LoadTrack(int /*id*/, const std::string& /*path*/) { return false; }
    virtual void FreeTrack(int /*id*/) {}
    virtual void FreeAllTracks() {}

    /// Plays at the track's volume limit.
    virtual void PlayTrack(int /*id*/, int /*offset*/, bool /*noLoop*/) {}
    virtual void StopTrack(int /*id*/) {}
    virtual void PauseTrack(int /*id*/) {}
    virtual void ResumeTrack(int /*id*/) {}
    virtual void StopAllTracks() {}
    virtual void PauseAllTracks() {}
    virtual void ResumeAllTracks() {}
    [[nodiscard]] virtual bool IsTrackPlaying(int /*id*/) const { return false; }

    /// Plays, rising from the track's present volume to its limit. With `kAnyOffset` a module starts
    /// over and a stream goes on where it stood.
    virtual void FadeInTrack(int /*id*/, int /*offset*/, double /*speed*/, bool /*noLoop*/) {}
    /// A track at volume 0 starts no fade, and so is not stopped.
    virtual void FadeOutTrack(int /*id*/, bool /*stopWhenSilent*/, double /*speed*/) {}
    virtual void FadeOutAllTracks(bool /*stopWhenSilent*/, double /*speed*/) {}

    /// May exceed the limit.
    virtual void SetTrackVolume(int /*id*/, double /*volume*/) {}
    virtual void SetTrackVolumeLimit(int /*id*/, double /*limit*/) {}
    /// The amplification of a module, 0..1; 0.5 leaves it as it is.
    virtual void SetTrackAttribute(int /*id*/, double /*value*/) {}
    /// Multiplies the volume of every track.
    virtual void SetOverallVolume(double /*volume*/) {}

    /// Advances the fades; called once for each fixed update.
    virtual void Update() {}
};

}  // namespace Lark
