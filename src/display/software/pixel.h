// Taking 0xAARRGGBB pixels apart and putting them together, in forms that the vectoriser understands.
#pragma once

#include <cstdint>

/// Builds a pixel loop twice and picks the wider build when the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(LARK_SANITIZED)
#define LARK_PIXEL_LOOP __attribute__((target_clones("avx2", "default"), flatten))
#else
#define LARK_PIXEL_LOOP
#endif

namespace Lark {

constexpr uint32_t kAlphaMask = 0xFF000000;
constexpr uint32_t kRgbMask = 0x00FFFFFF;

constexpr uint32_t AlphaOf(uint32_t pixel) {
    return pixel >> 24;
}
constexpr uint32_t RedOf(uint32_t pixel) {
    return pixel >> 16 & 0xFF;
}
constexpr uint32_t GreenOf(uint32_t pixel) {
    return pixel >> 8 & 0xFF;
}
constexpr uint32_t BlueOf(uint32_t pixel) {
    return pixel & 0xFF;
}

constexpr uint32_t PackArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// ⌊value / 255⌋ for a product of two bytes.
constexpr uint32_t Div255(uint32_t value) {
    return (value + 1 + (value >> 8)) >> 8;
}

}  // namespace Lark
