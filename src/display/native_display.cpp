#include "display/native_display.h"

#include <bit>

namespace Lark {
namespace {

int ShiftOf(uint32_t mask) {
    return mask == 0 ? 0 : std::countr_zero(mask);
}

int BitCountOf(uint32_t mask) {
    return static_cast<int>(std::bit_width(mask)) - ShiftOf(mask);
}

}  // namespace

const NativeDisplay& NativeDisplay::Rgb888() {
    static const NativeDisplay layout(32, 0xFF0000, 0x00FF00, 0x0000FF);
    return layout;
}

void NativeDisplay::SetPixelLayout(int bits, uint32_t red, uint32_t green, uint32_t blue) {
    bitsPerPixel = bits;
    redMask = red;
    greenMask = green;
    blueMask = blue;
    redBitCount = BitCountOf(red);
    greenBitCount = BitCountOf(green);
    blueBitCount = BitCountOf(blue);
    redShift = ShiftOf(red);
    greenShift = ShiftOf(green);
    blueShift = ShiftOf(blue);
}

}  // namespace Lark
