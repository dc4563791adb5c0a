// Bilinear filtering of ARGB texels, in which each texel counts by its nearness and by its own alpha.
#pragma once

#include <array>
#include <cstdint>

namespace Lark {

struct BilinearSample {
    /// Upper left, upper right, lower left, lower right.
    std::array<uint32_t, 4> texels;
    /// What each texel gives, in 256ths; together at most 255.
    std::array<uint32_t, 4> shares;

    /// How near a sample at the 16.16 position `x`, `y` lies to each texel, in 65536ths; only the
    /// fractions matter, so samples a whole number of texels apart share it.
    static constexpr std::array<uint32_t, 4> Nearness(uint32_t x, uint32_t y) {
        // An odd fraction is never 0, which keeps every product within 32 bits.
        const uint32_t right = (x & 0xFFFF) | 1;
        const uint32_t lower = (y & 0xFFFF) | 1;
        const uint32_t left = 0x10000 - right;
        const uint32_t upper = 0x10000 - lower;
        return {left * upper >> 16, right * upper >> 16, left * lower >> 16, right * lower >> 16};
    }

    constexpr BilinearSample(const std::array<uint32_t, 4>& texels, const std::array<uint32_t, 4>& nearness)
        : texels(texels),
          shares{nearness[0] * (texels[0] >> 24) >> 16, nearness[1] * (texels[1] >> 24) >> 16,
                 nearness[2] * (texels[2] >> 24) >> 16, nearness[3] * (texels[3] >> 24) >> 16} {}

    /// `x` and `y` are the 16.16 position of the sample.
    constexpr BilinearSample(const std::array<uint32_t, 4>& texels, uint32_t x, uint32_t y)
        : BilinearSample(texels, Nearness(x, y)) {}

    /// Multiplies each share by `factor` / 256.
    constexpr void ScaleShares(uint32_t factor) {
        shares = {shares[0] * factor >> 8, shares[1] * factor >> 8, shares[2] * factor >> 8,
                  shares[3] * factor >> 8};
    }

    [[nodiscard]] constexpr uint32_t Alpha() const { return shares[0] + shares[1] + shares[2] + shares[3]; }

    /// The sum of the texels' bits under `mask`, each times its share. Red and blue may be summed together.
    [[nodiscard]] constexpr uint32_t Sum(uint32_t mask) const {
        return (texels[0] & mask) * shares[0] + (texels[1] & mask) * shares[1] +
               (texels[2] & mask) * shares[2] + (texels[3] & mask) * shares[3];
    }

    /// The filtered texel, its colour multiplied by its alpha.
    [[nodiscard]] constexpr uint32_t Premultiplied() const {
        return Alpha() << 24 | ((Sum(0xFF00FF) & 0xFF00FF00) | (Sum(0xFF00) & 0xFF0000)) >> 8;
    }
};

}  // namespace Lark
