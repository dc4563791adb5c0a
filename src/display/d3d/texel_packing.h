// Colours to texels of each texture format, and back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/accelerator.h"

namespace Lark {

/// `value` is 0xAARRGGBB or, for the palette format, an index. Channels lose their low bits.
void StoreTexel(platform::TextureFormat format, uint32_t value, std::byte* texel);
uint32_t LoadTexel(platform::TextureFormat format, const std::byte* texel);

}  // namespace Lark
