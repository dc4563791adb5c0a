// The rules of the fillers stated plainly, one pixel and one channel at a time, to hold the fast ones
// against.
#pragma once

#include <cstdint>
#include <vector>

#include "display/triraster/records.h"

namespace Lark {

/// Draws as the filler in `slot` must. `pixels` holds one word for each pixel, whatever the format.
void DrawPlainly(unsigned slot, TriRaster_Triangle triangle, std::vector<uint32_t>& pixels, int width,
                 const TriRaster_Texture& texture, const TriRaster_Color& color);

}  // namespace Lark
