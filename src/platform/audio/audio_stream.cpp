#include "platform/audio/audio_stream.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

class SampleStream final : public AudioStream {
public:
    explicit SampleStream(std::shared_ptr<const Sample> sample) : sample(std::move(sample)) {}

    [[nodiscard]] PcmFormat Format() const override { return sample->format; }

    size_t Read(std::span<uint8_t> pcm) override {
        const size_t size = WholeFrames(std::min(pcm.size(), sample->pcm.size() - offset));
        std::copy_n(sample->pcm.data() + offset, size, pcm.data());
        offset += size;
        return size;
    }

    void Seek(uint32_t position) override {
        if (position <= sample->pcm.size()) offset = WholeFrames(position);
    }

private:
    [[nodiscard]] size_t WholeFrames(size_t bytes) const {
        return bytes - bytes % sample->format.FrameBytes();
    }

    const std::shared_ptr<const Sample> sample;
    size_t offset = 0;
};

}  // namespace

std::unique_ptr<AudioStream> OpenSampleStream(std::shared_ptr<const Sample> sample) {
    if (!sample || !sample->IsPlayable()) return nullptr;
    return std::make_unique<SampleStream>(std::move(sample));
}

}  // namespace platform
