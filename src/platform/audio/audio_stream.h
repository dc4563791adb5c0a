// What a voice plays: a source of PCM that is read piece by piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/sample.h"

namespace platform {

class AudioStream {
public:
    AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    virtual ~AudioStream() = default;

    /// Always a playable format, and the same for the stream's whole life.
    [[nodiscard]] virtual PcmFormat Format() const = 0;

    /// Writes the next whole frames to the start of `pcm` and returns their size in bytes: 0 at the end.
    virtual size_t Read(std::span<uint8_t> pcm) = 0;

    /// `position` counts bytes of PCM, or orders in a module. One beyond the end is ignored.
    virtual void Seek(uint32_t position) = 0;

    /// Lets a stream with a loop point of its own repeat from there instead of ending.
    virtual void SetLooping(bool /*looping*/) {}
};

/// Reads a sample without copying it, and keeps it alive. Null unless the sample is playable.
std::unique_ptr<AudioStream> OpenSampleStream(std::shared_ptr<const Sample> sample);

}  // namespace platform
