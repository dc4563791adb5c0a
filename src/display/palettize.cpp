#include "display/palettize.h"

#include <algorithm>
#include <array>

namespace Lark {

bool Palettize(std::span<const uint32_t> pixels, std::span<uint8_t> indices,
               std::span<uint32_t, kPaletteSize> palette) {
    std::array<uint8_t, kPaletteSize> byValue{};  // The indices in use, ordered by their colours.
    size_t used = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i > 0 && pixels[i] == pixels[i - 1]) {
            indices[i] = indices[i - 1];
            continue;
        }
        const auto end = byValue.begin() + used;
        const auto place = std::ranges::lower_bound(byValue.begin(), end, pixels[i], {},
                                                    [&](uint8_t index) { return palette[index]; });
        if (place == end || palette[*place] != pixels[i]) {
            if (used == kPaletteSize) return false;
            std::copy_backward(place, end, end + 1);
            *place = static_cast<uint8_t>(used);
            palette[used++] = pixels[i];
        }
        indices[i] = *place;
    }
    return true;
}

}  // namespace Lark
