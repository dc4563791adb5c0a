// Tracked modules, rendered by libopenmpt.
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/audio/decoders.h"
#include "platform/audio/mixer.h"

namespace platform {
namespace {

class ModuleStream final : public AudioStream {
public:
    /// Takes the module over.
    explicit ModuleStream(openmpt_module* song) : song(song) {}
    ~ModuleStream() override { openmpt_module_destroy(song); }

    [[nodiscard]] PcmFormat Format() const override {
        return {.channels = 2, .bits = 16, .rate = Mixer::kRate};
    }

    size_t Read(std::span<uint8_t> pcm) override {
        std::array<int16_t, 2 * kBlockFrames> values;
        const size_t frameBytes = Format().FrameBytes();
        const size_t frames = openmpt_module_read_interleaved_stereo(
            song, Mixer::kRate, std::min(pcm.size() / frameBytes, kBlockFrames), values.data());
        std::memcpy(pcm.data(), values.data(), frames * frameBytes);
        return frames * frameBytes;
    }

    void Seek(uint32_t position) override {
        if (position >= static_cast<uint32_t>(openmpt_module_get_num_orders(song))) return;
        openmpt_module_set_position_order_row(song, static_cast<int32_t>(position), 0);
    }

    void SetLooping(bool looping) override { openmpt_module_set_repeat_count(song, looping ? kForever : 0); }

private:
    static constexpr size_t kBlockFrames = 512;
    static constexpr int32_t kForever = -1;

    openmpt_module* const song;
};

}  // namespace

std::unique_ptr<AudioStream> OpenModuleStream(std::string file) {
    openmpt_module* song =
        openmpt_module_create_from_memory2(file.data(), file.size(), openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr);
    if (!song) return nullptr;
    return std::make_unique<ModuleStream>(song);
}

}  // namespace platform
