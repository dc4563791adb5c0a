// The triangle rasterizer against pixman, on a full screen of rotated, filtered and blended texels.

#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "display/color.h"
#include "display/geometry.h"
#include "display/memory_image.h"
#include "display/triraster/tri_raster.h"
#include "figure.h"

namespace {

using namespace Lark;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
/// Large enough to cover the screen at any angle, so that both sides blend every pixel.
constexpr int kTextureSize = 1300;
constexpr double kAngle = 0.5;

double RasterizerSeconds(MemoryImage& texture, std::vector<uint32_t>& screen, PixelFormatCode format) {
    std::vector<TexturedVertex> quad;
    for (const float v : {0.0f, 1.0f}) {
        for (const float u : {0.0f, 1.0f}) {
            const double x = (u - 0.5) * kTextureSize;
            const double y = (v - 0.5) * kTextureSize;
            quad.push_back({static_cast<float>(kWidth / 2.0 + x * std::cos(kAngle) + y * std::sin(kAngle)),
                            static_cast<float>(kHeight / 2.0 - x * std::sin(kAngle) + y * std::cos(kAngle)),
                            u, v, 0});
        }
    }
    return bench::Seconds([&] {
        TriRaster_DrawTriangles(Rect(0, 0, kWidth, kHeight), Color::White, quad, &texture, screen.data(),
                                kWidth * 4, format, true, false);
    });
}

double PixmanSeconds(MemoryImage& texture, std::vector<uint32_t>& screen, pixman_format_code_t format) {
    auto* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTextureSize, kTextureSize, texture.GetBits(),
                                            kTextureSize * 4);
    auto* target = pixman_image_create_bits(format, kWidth, kHeight, screen.data(), kWidth * 4);

    pixman_transform_t toTexture;
    pixman_transform_init_translate(&toTexture, pixman_double_to_fixed(-kWidth / 2.0),
                                    pixman_double_to_fixed(-kHeight / 2.0));
    pixman_transform_rotate(&toTexture, nullptr, pixman_double_to_fixed(std::cos(kAngle)),
                            pixman_double_to_fixed(std::sin(kAngle)));
    pixman_transform_translate(&toTexture, nullptr, pixman_int_to_fixed(kTextureSize / 2),
                               pixman_int_to_fixed(kTextureSize / 2));
    pixman_image_set_transform(source, &toTexture);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);

    const double seconds = bench::Seconds([&] {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    });
    pixman_image_unref(source);
    pixman_image_unref(target);
    return seconds;
}

double RotatedBlendRatio(PixelFormatCode format, pixman_format_code_t pixmanFormat) {
    MemoryImage texture;
    texture.Create(kTextureSize, kTextureSize);
    uint32_t* texels = texture.GetBits();
    for (uint32_t i = 0; i < kTextureSize * kTextureSize; ++i)
        texels[i] = 0x80000000 | (i * 2654435761u & 0x3F7F7F7F);
    texture.MarkBitsChanged();

    std::vector<uint32_t> screen(kWidth * kHeight, 0xFF808080);
    return RasterizerSeconds(texture, screen, format) / PixmanSeconds(texture, screen, pixmanFormat);
}

const bench::Figure kOntoRgb("rasterizer: rotated bilinear blend onto RGB / pixman", bench::AtMost(1),
                             [] { return RotatedBlendRatio(PixelFormatCode::Rgb888, PIXMAN_x8r8g8b8); });

const bench::Figure kOntoArgb("rasterizer: rotated bilinear blend onto ARGB / pixman", bench::AtMost(1),
                              [] { return RotatedBlendRatio(PixelFormatCode::Argb8888, PIXMAN_a8r8g8b8); });

}  // namespace
