#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/voice.h"

namespace platform {
namespace {

constexpr size_t kBlockFrames = 512;

int16_t ToOutput(float value) {
    const float clipped = std::clamp(value, float{INT16_MIN}, float{INT16_MAX});
    return static_cast<int16_t>(clipped + std::copysign(0.5F, clipped));
}

}  // namespace

void Mixer::Render(std::span<StereoFrame> output) {
    const std::scoped_lock lock(mutex);
    const auto gain = static_cast<float>(MasterGain());
    while (!output.empty()) {
        std::array<MixFrame, kBlockFrames> block;
        const std::span sum(block.data(), std::min(output.size(), block.size()));
        for (Voice* voice : voices) voice->MixInto(sum);
        for (size_t i = 0; i < sum.size(); ++i) {
            output[i] = {ToOutput(sum[i].left * gain), ToOutput(sum[i].right * gain)};
        }
        output = output.subspan(sum.size());
    }
}

std::vector<StereoFrame> Mixer::RenderSeconds(double seconds) {
    std::vector<StereoFrame> output(static_cast<size_t>(std::lround(seconds * kRate)));
    Render(output);
    return output;
}

void Mixer::SetMasterGain(double gain) {
    masterGain = gain > 0 ? std::min(gain, 1.0) : 0.0;
}

}  // namespace platform
