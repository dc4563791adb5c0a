#include "display/d3d/texel_packing.h"

#include <cstring>

namespace Lark {

using platform::TextureFormat;

void StoreTexel(TextureFormat format, uint32_t value, std::byte* texel) {
    if (format == TextureFormat::Argb4444) {
        value =
            (value >> 16 & 0xF000) | (value >> 12 & 0x0F00) | (value >> 8 & 0x00F0) | (value >> 4 & 0x000F);
    } else if (format == TextureFormat::Rgb565) {
        value = (value >> 8 & 0xF800) | (value >> 5 & 0x07E0) | (value >> 3 & 0x001F);
    }
    std::memcpy(texel, &value, BytesPerTexel(format));
}

uint32_t LoadTexel(TextureFormat format, const std::byte* texel) {
    uint32_t value = 0;
    std::memcpy(&value, texel, BytesPerTexel(format));
    if (format == TextureFormat::Argb4444) {
        return (value & 0xF000) << 16 | (value & 0x0F00) << 12 | (value & 0x00F0) << 8 |
               (value & 0x000F) << 4;
    }
    if (format == TextureFormat::Rgb565) {
        return 0xFF000000 | (value & 0xF800) << 8 | (value & 0x07E0) << 5 | (value & 0x001F) << 3;
    }
    return value;
}

}  // namespace Lark
