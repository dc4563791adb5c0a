// The first stage of a filler: reading the texture along a span.
#pragma once

#include <cstdint>
#include <span>

#include "display/triraster/fragment.h"
#include "display/triraster/triangle_walk.h"

namespace Lark::triraster {

struct NoSampler {
    static void Sample(std::span<uint32_t>, const TriRaster_Texture&, const Interpolants&,
                       const Interpolants&) {}
};

/// The texel under each sample point.
struct PointSampler {
    static constexpr bool kPremultiplies = false;

    static void Sample(std::span<uint32_t> texels, TriRaster_Texture texture, const Interpolants& at,
                       const Interpolants& step);
};

/// Four texels, weighted by their nearness and by their own alpha, so that the colour of a transparent texel
/// leaves no fringe.
struct BilinearSampler {
    static constexpr bool kPremultiplies = true;

    /// Takes at most `kBatchSize` texels.
    static void Sample(std::span<uint32_t> texels, TriRaster_Texture texture, const Interpolants& at,
                       const Interpolants& step);
};

/// Takes every texel as opaque, even the black outside the texture.
template <class Sampler>
struct IgnoringAlpha {
    static constexpr bool kPremultiplies = Sampler::kPremultiplies;

    static void Sample(std::span<uint32_t> texels, const TriRaster_Texture& texture, const Interpolants& at,
                       const Interpolants& step) {
        Sampler::Sample(texels, texture, at, step);
        for (uint32_t& texel : texels) texel |= kAlphaMask;
    }
};

}  // namespace Lark::triraster
