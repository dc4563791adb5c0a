#include "display/triraster/filler_table.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "display/triraster/modulation.h"
#include "display/triraster/samplers.h"
#include "display/triraster/stores.h"
#include "display/triraster/triangle_walk.h"

namespace Lark {
namespace triraster {
namespace {

using Index = TriRaster_FillerIndex;

template <class Sampler, class Modulation, class Store>
void FillSpan(std::span<typename Store::Pixel> pixels, Interpolants at, const Interpolants& step,
              const TriRaster_Texture& texture, const TriRaster_Color& color) {
    alignas(32) std::array<uint32_t, kBatchSize> words;
    while (true) {
        const std::span batch(words.data(), std::min(pixels.size(), kBatchSize));
        Sampler::Sample(batch, texture, at, step);
        Modulation::Apply(batch, color, ColorCursor(at, step));
        StoreFragments<Store>(batch, pixels.data());

        pixels = pixels.subspan(batch.size());
        if (pixels.empty()) return;
        at = at.Moved(step, kBatchSize * kFixedOne);
    }
}

template <class Sampler, class Modulation, class Store>
void Fill(const TriRaster_Triangle& triangle, void* destination, uint32_t pitch,
          const TriRaster_Texture& texture, const TriRaster_Color& color) {
    using Pixel = typename Store::Pixel;
    const ptrdiff_t pixelsPerRow = pitch / sizeof(Pixel);

    TriangleWalk walk(triangle);
    while (const auto span = walk.NextSpan()) {
        Pixel* first = static_cast<Pixel*>(destination) + span->row * pixelsPerRow + span->column;
        FillSpan<Sampler, Modulation, Store>(std::span(first, span->length), span->start, walk.Gradient(),
                                             texture, color);
    }
}

void FillNothing(const TriRaster_Triangle&, void*, uint32_t, const TriRaster_Texture&,
                 const TriRaster_Color&) {}

TriRaster_Triangle FoldedWith(TriRaster_Triangle triangle, const TriRaster_Color& color) {
    for (TriRaster_Vertex& vertex : triangle) {
        vertex.a = vertex.a * color.alpha >> 8;
        vertex.r = vertex.r * color.red >> 8;
        vertex.g = vertex.g * color.green >> 8;
        vertex.b = vertex.b * color.blue >> 8;
    }
    return triangle;
}

/// Beside vertex colours the global colour is applied once to each vertex, and costs nothing per pixel.
template <TriRaster_Filler kFill>
void FillFolded(const TriRaster_Triangle& triangle, void* destination, uint32_t pitch,
                const TriRaster_Texture& texture, const TriRaster_Color& color) {
    kFill(FoldedWith(triangle, color), destination, pitch, texture, color);
}

template <unsigned kSlot>
constexpr TriRaster_Filler FillerOf() {
    using std::conditional_t;
    constexpr auto has = [](unsigned bits) { return (kSlot & bits) == bits; };

    using Stores = std::tuple<Argb8888Store, Rgb888Store, Rgb565Store, Rgb555Store>;
    using Store = std::tuple_element_t<kSlot / Index::kBlockSize, Stores>;

    if constexpr (has(Index::VertexColors | Index::GlobalColor)) {
        return FillFolded<FillerOf<kSlot - Index::GlobalColor>()>;
    } else if constexpr (has(Index::Textured)) {
        using Fetch = conditional_t<has(Index::Bilinear), BilinearSampler, PointSampler>;
        using Sampler = conditional_t<has(Index::TextureAlpha), Fetch, IgnoringAlpha<Fetch>>;
        using Tint = conditional_t<has(Index::VertexColors), VertexTint,
                                   conditional_t<has(Index::GlobalColor), GlobalTint, NoTint>>;
        return Fill<Sampler, TexelModulation<Tint, Sampler::kPremultiplies>, Store>;
    } else if constexpr (has(Index::VertexColors)) {
        return Fill<NoSampler, VertexShading<std::is_same_v<Store, Argb8888Store>>, Store>;
    } else {
        return FillNothing;
    }
}

template <unsigned... kSlots>
constexpr auto FillersOf(std::integer_sequence<unsigned, kSlots...>) {
    return std::array{FillerOf<kSlots>()...};
}

}  // namespace
}  // namespace triraster

constexpr std::array<TriRaster_Filler, TriRaster_FillerIndex::kCount> TriRaster_FillerTable =
    triraster::FillersOf(std::make_integer_sequence<unsigned, TriRaster_FillerIndex::kCount>());

}  // namespace Lark
