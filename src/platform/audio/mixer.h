// Sums every playing voice into one 44.1 kHz, 16-bit stereo signal.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

class Voice;

/// One frame of the output.
struct StereoFrame {
    int16_t left = 0;
    int16_t right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// One frame on its way to the output: on the scale of 16 bits, but neither rounded nor clipped.
struct MixFrame {
    float left = 0;
    float right = 0;
};

/// A mixer has no clock: its voices move on only while it renders. The one from `OpenAudioDevice`
/// renders as the device asks; a plain `Mixer` renders on demand, as fast or as rarely as its owner likes.
/// It must outlive its voices. Safe on any thread.
class Mixer {
public:
    static constexpr uint32_t kRate = 44100;

    virtual ~Mixer() = default;

    /// Fills `output` with the next frames.
    void Render(std::span<StereoFrame> output);
    std::vector<StereoFrame> RenderSeconds(double seconds);

    /// A factor of 0..1 on the whole output. The desktop's own volume is never touched.
    void SetMasterGain(double gain);
    [[nodiscard]] double MasterGain() const { return masterGain; }

private:
    friend class Voice;

    std::mutex mutex;  ///< Guards the list and everything in the voices.
    std::vector<Voice*> voices;
    std::atomic<double> masterGain = 1.0;
};

}  // namespace platform
