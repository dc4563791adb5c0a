// What the stages of a filler hand to each other: a batch of words, one for each pixel of a span.
//
// A sampler fills the batch with texels, the modulation turns these into fragments, and a store lays the
// fragments over the destination. Each stage is a plain loop that the compiler vectorises.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/software/pixel.h"

namespace Lark::triraster {

constexpr size_t kBatchSize = 128;

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return PackArgb(0, red, green, blue);
}

/// A fragment's top byte is one of the two marks below, or else the weight (0..240) with which to blend it.
/// The colour of a fragment that is blended is already multiplied by that weight.
constexpr uint32_t Fragment(uint32_t weight, uint32_t rgb) {
    return weight << 24 | rgb;
}

/// The colour replaces the pixel.
constexpr uint32_t kOpaque = 0xFF;
/// The pixel keeps all its bits.
constexpr uint32_t kUntouched = 0xFE;

}  // namespace Lark::triraster
