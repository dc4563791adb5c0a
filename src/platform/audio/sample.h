// Decoded sound held in memory, and the layout of its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// Interleaved PCM: unsigned 8-bit or signed little-endian 16-bit.
struct PcmFormat {
    static constexpr uint32_t kLowestRate = 100;
    static constexpr uint32_t kHighestRate = 200000;

    uint32_t channels = 0;
    uint32_t bits = 0;
    uint32_t rate = 0;  ///< Frames per second.

    [[nodiscard]] size_t FrameBytes() const { return size_t{channels} * bits / 8; }
    [[nodiscard]] bool IsPlayable() const {
        return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= kLowestRate &&
               rate <= kHighestRate;
    }
    bool operator==(const PcmFormat&) const = default;
};

struct Sample {
    PcmFormat format;
    std::vector<uint8_t> pcm;

    [[nodiscard]] bool IsPlayable() const { return format.IsPlayable() && pcm.size() >= format.FrameBytes(); }
};

}  // namespace platform
