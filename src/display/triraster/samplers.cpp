#include "display/triraster/samplers.h"

#include <array>
#include <cstring>

#include "display/software/bilinear.h"
#include "display/software/pixel.h"
#include "display/triraster/fixed_point.h"

namespace Lark::triraster {
namespace {

/// A 16.16 position in the texture that moves along a span.
struct TexelCursor {
    uint32_t u, v, stepU, stepV;

    TexelCursor(const Interpolants& at, const Interpolants& step, int32_t offset)
        : u(Sum(at.u, offset)), v(Sum(at.v, offset)), stepU(step.u), stepV(step.v) {}

    void Advance() {
        u += stepU;
        v += stepV;
    }
};

/// For each sample, the two texels above it and the two below it.
struct Neighbours {
    std::array<uint32_t, 2 * kBatchSize> upper;
    std::array<uint32_t, 2 * kBatchSize> lower;
};

void Gather(Neighbours& neighbours, size_t count, TriRaster_Texture texture, TexelCursor cursor) {
    // From an index below this one, all four texels lie in the texture.
    const uint32_t innerEnd = texture.pixelCount > texture.width ? texture.pixelCount - texture.width - 1 : 0;

    for (size_t i = 0; i < count; ++i, cursor.Advance()) {
        const uint32_t column = TriRaster_FixedFloor(cursor.u) >> 16;
        const uint32_t row = TriRaster_FixedFloor(cursor.v) >> 16;
        const uint32_t above = row * texture.width + column;
        const uint32_t below = above + texture.width;
        if (above < innerEnd) [[likely]] {
            std::memcpy(&neighbours.upper[2 * i], texture.pixels + above, 2 * sizeof(uint32_t));
            std::memcpy(&neighbours.lower[2 * i], texture.pixels + below, 2 * sizeof(uint32_t));
        } else {
            neighbours.upper[2 * i] = texture.At(above);
            neighbours.upper[2 * i + 1] = texture.At(above + 1);
            neighbours.lower[2 * i] = texture.At(below);
            neighbours.lower[2 * i + 1] = texture.At(below + 1);
        }
    }
}

LARK_PIXEL_LOOP void Filter(std::span<uint32_t> texels, const Neighbours& neighbours, TexelCursor cursor) {
    const auto& [upper, lower] = neighbours;
    for (size_t i = 0; i < texels.size(); ++i, cursor.Advance()) {
        const std::array four{upper[2 * i], upper[2 * i + 1], lower[2 * i], lower[2 * i + 1]};
        texels[i] = BilinearSample(four, cursor.u, cursor.v).Premultiplied();
    }
}

}  // namespace

void PointSampler::Sample(std::span<uint32_t> texels, TriRaster_Texture texture, const Interpolants& at,
                          const Interpolants& step) {
    TexelCursor cursor(at, step, 0);
    for (uint32_t& texel : texels) {
        texel = texture.At((cursor.v >> 16) * texture.width + (cursor.u >> 16));
        cursor.Advance();
    }
}

void BilinearSampler::Sample(std::span<uint32_t> texels, TriRaster_Texture texture, const Interpolants& at,
                             const Interpolants& step) {
    // A texel's centre lies half a texel inside it.
    const TexelCursor cursor(at, step, -kFixedHalf);
    Neighbours neighbours;
    Gather(neighbours, texels.size(), texture, cursor);
    Filter(texels, neighbours, cursor);
}

}  // namespace Lark::triraster
