// One stream playing in a mixer, with its own rate, level, pan and looping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_stream.h"
#include "platform/audio/mixer.h"

namespace platform {

/// Safe on any thread. A voice that plays to its end stops and stands at its beginning again.
class Voice {
public:
    enum class State { Stopped, Playing, Paused };

    /// The attenuation, in hundredths of a decibel, at which nothing is left.
    static constexpr int kSilence = -10000;

    /// Starts stopped, at full level, centred and at the stream's own rate.
    Voice(Mixer& mixer, std::unique_ptr<AudioStream> stream);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Plays on from where the voice stands.
    void Play();
    /// Only a playing voice becomes paused.
    void Pause();
    /// Keeps the position.
    void Stop();
    /// See `AudioStream::Seek`.
    void Seek(uint32_t position);
    [[nodiscard]] State GetState() const;

    void SetLooping(bool looping);

    /// Frames of the stream per second, limited to the rates that a format may have.
    void SetRate(uint32_t rate);
    [[nodiscard]] uint32_t DefaultRate() const { return format.rate; }

    /// The level as a factor.
    void SetGain(float gain);
    /// The level in hundredths of a decibel, from 0 down to `kSilence`.
    void SetVolume(int hundredthsOfDecibel);
    /// Negative values lower the right side by that much, positive values the left side.
    void SetPan(int hundredthsOfDecibel);

private:
    friend class Mixer;

    static constexpr size_t kWindowFrames = 512;

    // These run under the mixer's lock.
    void MixInto(std::span<MixFrame> output);
    size_t ResampleWindow(std::span<MixFrame> output);
    bool SlideWindow();
    size_t ReadFrames(std::span<MixFrame> frames);
    void MoveTo(uint32_t position);

    Mixer& mixer;
    const std::unique_ptr<AudioStream> stream;
    const PcmFormat format;

    State state = State::Stopped;
    bool looping = false;
    float gain = 1;
    MixFrame panGain{1, 1};

    /// The frames being played. The last one returns as the first of the next window, because each
    /// output frame lies between two neighbours.
    std::array<MixFrame, kWindowFrames + 1> window;
    size_t windowSize = 0;
    bool streamEnded = false;
    uint64_t cursor = 0;  ///< Frames into the window, with 32 bits of fraction.
    uint64_t step = 0;    ///< What the cursor gains for each frame of output.
};

}  // namespace platform
