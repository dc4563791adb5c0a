// A colour as four integer channels, and the two ways of combining it with a picture.
#pragma once

#include <cstdint>

namespace Lark {

enum class DrawMode {
    Normal = 0,    ///< Alpha blending.
    Additive = 1,  ///< The source is added to the destination.
};

/// Each channel is meant to lie in 0..255; nothing clamps it.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;

    /// The tint that leaves an image as it is.
    static const Color White;
    static const Color Black;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : red(red), green(green), blue(blue), alpha(alpha) {}
    /// From 0xRRGGBB and a separate alpha, which is taken as it is.
    constexpr Color(uint32_t rgb, int alpha) : Color(Byte(rgb, 16), Byte(rgb, 8), Byte(rgb, 0), alpha) {}
    /// From 0xAARRGGBB; a value without an alpha byte is opaque.
    constexpr explicit Color(uint32_t argb) : Color(argb, Byte(argb, 24) == 0 ? 255 : Byte(argb, 24)) {}

    [[nodiscard]] static constexpr Color WithFullAlpha(const Color& other) {
        return {other.red, other.green, other.blue};
    }

    /// 0xAARRGGBB. A channel above 255 spills into the next byte.
    [[nodiscard]] constexpr uint32_t ToInt() const {
        return static_cast<uint32_t>(alpha << 24 | red << 16 | green << 8 | blue);
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static constexpr int Byte(uint32_t word, int shift) { return static_cast<int>(word >> shift & 0xFF); }
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};

}  // namespace Lark
