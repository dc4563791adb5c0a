#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace platform {
namespace {

constexpr int kFractionBits = 32;

/// Far beyond clipping; it only keeps the sums finite.
constexpr float kHighestGain = 1000;

float GainOf(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= Voice::kSilence) return 0;
    return std::pow(10.0F, static_cast<float>(std::min(hundredthsOfDecibel, 0)) / 2000);
}

uint64_t StepFor(uint32_t rate) {
    const uint64_t limited = std::clamp(rate, PcmFormat::kLowestRate, PcmFormat::kHighestRate);
    return (limited << kFractionBits) / Mixer::kRate;
}

template <size_t kValueBytes>
float ValueAt(const uint8_t* pcm) {
    if constexpr (kValueBytes == 1) {
        return static_cast<float>((pcm[0] - 128) * 256);
    } else {
        return static_cast<int16_t>(pcm[0] | pcm[1] << 8);
    }
}

template <size_t kValueBytes, size_t kChannels>
void Widen(const uint8_t* pcm, std::span<MixFrame> frames) {
    for (MixFrame& frame : frames) {
        frame = {ValueAt<kValueBytes>(pcm), ValueAt<kValueBytes>(pcm + (kChannels - 1) * kValueBytes)};
        pcm += kChannels * kValueBytes;
    }
}

void Widen(const PcmFormat& format, const uint8_t* pcm, std::span<MixFrame> frames) {
    using Widener = void (*)(const uint8_t*, std::span<MixFrame>);
    static constexpr Widener kWideners[2][2] = {{Widen<1, 1>, Widen<1, 2>}, {Widen<2, 1>, Widen<2, 2>}};
    kWideners[format.bits == 16][format.channels == 2](pcm, frames);
}

}  // namespace

Voice::Voice(Mixer& mixer, std::unique_ptr<AudioStream> stream)
    : mixer(mixer), stream(std::move(stream)), format(this->stream->Format()), step(StepFor(format.rate)) {
    const std::scoped_lock lock(mixer.mutex);
    mixer.voices.push_back(this);
}

Voice::~Voice() {
    const std::scoped_lock lock(mixer.mutex);
    std::erase(mixer.voices, this);
}

void Voice::Play() {
    const std::scoped_lock lock(mixer.mutex);
    state = State::Playing;
}

void Voice::Pause() {
    const std::scoped_lock lock(mixer.mutex);
    if (state == State::Playing) state = State::Paused;
}

void Voice::Stop() {
    const std::scoped_lock lock(mixer.mutex);
    state = State::Stopped;
}

void Voice::Seek(uint32_t position) {
    const std::scoped_lock lock(mixer.mutex);
    MoveTo(position);
}

Voice::State Voice::GetState() const {
    const std::scoped_lock lock(mixer.mutex);
    return state;
}

void Voice::SetLooping(bool looping) {
    const std::scoped_lock lock(mixer.mutex);
    this->looping = looping;
    stream->SetLooping(looping);
}

void Voice::SetRate(uint32_t rate) {
    const std::scoped_lock lock(mixer.mutex);
    step = StepFor(rate);
}

void Voice::SetGain(float gain) {
    const std::scoped_lock lock(mixer.mutex);
    this->gain = gain > 0 ? std::min(gain, kHighestGain) : 0;
}

void Voice::SetVolume(int hundredthsOfDecibel) {
    SetGain(GainOf(hundredthsOfDecibel));
}

void Voice::SetPan(int hundredthsOfDecibel) {
    const int pan = std::clamp(hundredthsOfDecibel, kSilence, -kSilence);
    const std::scoped_lock lock(mixer.mutex);
    panGain = {GainOf(-pan), GainOf(pan)};
}

void Voice::MixInto(std::span<MixFrame> output) {
    while (state == State::Playing) {
        if ((cursor >> kFractionBits) + 1 < windowSize) {
            if (output.empty()) return;
            output = output.subspan(ResampleWindow(output));
        } else if (!SlideWindow()) {
            state = State::Stopped;
            MoveTo(0);
        }
    }
}

/// Adds frames to `output` until it or the window is used up, and returns how many.
size_t Voice::ResampleWindow(std::span<MixFrame> output) {
    const uint64_t end = uint64_t{windowSize - 1} << kFractionBits;
    const size_t count = std::min<uint64_t>(output.size(), (end - cursor + step - 1) / step);
    const MixFrame level{gain * panGain.left, gain * panGain.right};
    for (MixFrame& sum : output.first(count)) {
        const MixFrame before = window[cursor >> kFractionBits];
        const MixFrame after = window[(cursor >> kFractionBits) + 1];
        const float fraction = static_cast<float>(static_cast<uint32_t>(cursor)) * 0x1p-32F;
        sum.left += (before.left + (after.left - before.left) * fraction) * level.left;
        sum.right += (before.right + (after.right - before.right) * fraction) * level.right;
        cursor += step;
    }
    return count;
}

/// Moves the window on through the stream; false when the last frame has been played.
bool Voice::SlideWindow() {
    if (streamEnded) return false;
    if (windowSize > 0) {
        cursor -= uint64_t{windowSize - 1} << kFractionBits;
        window[0] = window[windowSize - 1];
        windowSize = 1;
    }
    const auto room = std::span(window).subspan(windowSize, kWindowFrames);
    size_t count = ReadFrames(room);
    if (count == 0 && looping) {
        stream->Seek(0);
        count = ReadFrames(room);
    }
    if (count == 0) {
        // The last frame needs a neighbour too.
        streamEnded = true;
        room[count++] = {};
    }
    windowSize += count;
    return true;
}

size_t Voice::ReadFrames(std::span<MixFrame> frames) {
    std::array<uint8_t, kWindowFrames * sizeof(StereoFrame)> pcm;
    const size_t count =
        stream->Read({pcm.data(), frames.size() * format.FrameBytes()}) / format.FrameBytes();
    Widen(format, pcm.data(), frames.first(count));
    return count;
}

void Voice::MoveTo(uint32_t position) {
    stream->Seek(position);
    windowSize = 0;
    streamEnded = false;
    cursor = 0;
}

}  // namespace platform
