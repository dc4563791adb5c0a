#include "display/ddraw/surface_transfer.h"

#include <algorithm>
#include <vector>

#include "display/ddraw/surface_format.h"
#include "display/software/pixel.h"

namespace Lark {
namespace {

constexpr bool IsOpaque(uint32_t argb) {
    return AlphaOf(argb) == 255;
}

/// A pixel that is the key is clear; without a key, the key matches no pixel.
template <class Format>
LARK_PIXEL_LOOP void ReadRow(const typename Format::Pixel* row, std::span<uint32_t> argb, uint32_t key,
                             bool keyed) {
    for (size_t x = 0; x < argb.size(); ++x) {
        const uint32_t pixel = row[x];
        argb[x] = Format::ToRgb(pixel) | (keyed && pixel == key ? 0 : kAlphaMask);
    }
}

}  // namespace

uint32_t ChooseColorKey(std::span<const uint32_t> argb, platform::PixelFormat format) {
    return WithFormat(format, [&]<class Format>(Format) -> uint32_t {
        const auto firstHole = std::ranges::find_if_not(argb, IsOpaque);
        const uint32_t preferred = firstHole == argb.end() ? 0 : Format::FromArgb(*firstHole);
        const auto collides = [&](uint32_t pixel) {
            return IsOpaque(pixel) && Format::FromArgb(pixel) == preferred;
        };
        if (std::ranges::none_of(argb, collides)) return preferred;

        std::vector<bool> taken(Format::kIs32Bit ? 1 << 24 : 1 << 16);
        for (const uint32_t pixel : argb) {
            if (AlphaOf(pixel) > 0) taken[Format::FromArgb(pixel)] = true;
        }
        const auto unused = std::find(taken.begin(), taken.end(), false);
        return unused == taken.end() ? preferred : unused - taken.begin();
    });
}

void WriteSurface(const platform::SurfacePixels& target, std::span<const uint32_t> argb,
                  std::optional<uint32_t> key) {
    WithFormat(target.format, [&]<class Format>(Format) {
        const auto convert = [key](uint32_t pixel) {
            return key && !IsOpaque(pixel) ? *key : Format::FromArgb(pixel);
        };
        for (int y = 0; y < target.height; ++y) {
            std::ranges::transform(argb.subspan(static_cast<size_t>(y) * target.width, target.width),
                                   target.Row<typename Format::Pixel>(y), convert);
        }
    });
}

void ReadSurface(const platform::SurfacePixels& source, std::span<uint32_t> argb,
                 std::optional<uint32_t> key) {
    WithFormat(source.format, [&]<class Format>(Format) {
        const auto width = static_cast<size_t>(source.width);
        for (int y = 0; y < source.height; ++y) {
            ReadRow<Format>(source.Row<typename Format::Pixel>(y), argb.subspan(y * width, width),
                            key.value_or(0), key.has_value());
        }
    });
}

}  // namespace Lark
