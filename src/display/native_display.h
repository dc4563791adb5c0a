// The pixel layout of the display, which every conversion and software blit reads.
#pragma once

#include <cstdint>

namespace Lark {

class NativeDisplay {
public:
    NativeDisplay() = default;
    NativeDisplay(int bits, uint32_t red, uint32_t green, uint32_t blue) {
        SetPixelLayout(bits, red, green, blue);
    }
    virtual ~NativeDisplay() = default;

    /// 32 bits of 0x00RRGGBB: the layout that images use while there is no display.
    static const NativeDisplay& Rgb888();

    /// Takes the depth and the masks, and derives bit counts and shifts from them.
    void SetPixelLayout(int bits, uint32_t red, uint32_t green, uint32_t blue);

    int bitsPerPixel = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    int redBitCount = 0;
    int greenBitCount = 0;
    int blueBitCount = 0;
    int redShift = 0;
    int greenShift = 0;
    int blueShift = 0;
};

}  // namespace Lark
