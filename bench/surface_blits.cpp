// Whole-screen blits onto a 32-bit surface, against pixman and SDL doing the same.
#include "display/ddraw/surface_blits.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "display/memory_image.h"
#include "display/native_display.h"
#include "figure.h"

namespace Lark {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kPitch = kWidth * 4;
constexpr Color kTint(250, 180, 90, 200);

using Pixels = std::vector<uint32_t>;

Pixels RandomAlpha() {
    Pixels pixels(kWidth * kHeight);
    std::ranges::generate(pixels, std::mt19937());
    return pixels;
}

/// Opaque discs with soft edges on a transparent ground.
Pixels Sprites() {
    Pixels pixels = RandomAlpha();
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const double radius = std::hypot(i % 128 - 64, i / kWidth % 128 - 64);
        const auto alpha = static_cast<uint32_t>(std::clamp((52 - radius) * 64, 0.0, 255.0));
        pixels[i] = alpha << 24 | (pixels[i] & 0xFFFFFF);
    }
    return pixels;
}

struct Blit {
    explicit Blit(Pixels picture) : pixels(std::move(picture)) {
        image.SetBits(pixels.data(), kWidth, kHeight);
    }

    double OurSeconds(const Color& color, DrawMode mode) {
        const platform::SurfacePixels target{reinterpret_cast<std::byte*>(screen.data()), kPitch, kWidth,
                                             kHeight};
        return bench::Seconds([&] { SurfaceBlt(target, image, {}, image.GetRect(), color, mode); });
    }

    double PixmanSeconds() {
        const uint32_t* converted = image.GetDisplayFormatBits(NativeDisplay::Rgb888());
        Pixels premultiplied(converted, converted + pixels.size());
        const auto wrap = [](pixman_format_code_t format, Pixels& bits) {
            return std::shared_ptr<pixman_image_t>(
                pixman_image_create_bits(format, kWidth, kHeight, bits.data(), kPitch), pixman_image_unref);
        };
        const auto from = wrap(PIXMAN_a8r8g8b8, premultiplied);
        const auto to = wrap(PIXMAN_x8r8g8b8, screen);
        return bench::Seconds([&] {
            pixman_image_composite32(PIXMAN_OP_OVER, from.get(), nullptr, to.get(), 0, 0, 0, 0, 0, 0, kWidth,
                                     kHeight);
        });
    }

    double SdlSeconds(const Color& color, DrawMode mode) {
        const auto wrap = [](uint32_t format, Pixels& bits) {
            return std::shared_ptr<SDL_Surface>(
                SDL_CreateRGBSurfaceWithFormatFrom(bits.data(), kWidth, kHeight, 32, kPitch, format),
                SDL_FreeSurface);
        };
        const auto from = wrap(SDL_PIXELFORMAT_ARGB8888, pixels);
        const auto to = wrap(SDL_PIXELFORMAT_XRGB8888, screen);
        SDL_SetSurfaceBlendMode(from.get(),
                                mode == DrawMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(from.get(), color.red, color.green, color.blue);
        SDL_SetSurfaceAlphaMod(from.get(), color.alpha);
        return bench::Seconds([&] { SDL_BlitSurface(from.get(), nullptr, to.get(), nullptr); });
    }

    Pixels pixels;
    Pixels screen = RandomAlpha();
    MemoryImage image;
};

double SpeedAgainstPixman(Pixels picture) {
    Blit blit(std::move(picture));
    return blit.PixmanSeconds() / blit.OurSeconds(Color::White, DrawMode::Normal);
}

double SpeedAgainstSdl(const Color& color, DrawMode mode) {
    Blit blit(RandomAlpha());
    return blit.SdlSeconds(color, mode) / blit.OurSeconds(color, mode);
}

const bench::Figure kSprites("alpha blit of sprites, speed / pixman", bench::AtLeast(1.5),
                             [] { return SpeedAgainstPixman(Sprites()); });
const bench::Figure kRandom("alpha blit of random alpha, speed / pixman", bench::AtLeast(1.5),
                            [] { return SpeedAgainstPixman(RandomAlpha()); });
const bench::Figure kTinted("tinted blit, speed / SDL", bench::AtLeast(5),
                            [] { return SpeedAgainstSdl(kTint, DrawMode::Normal); });
const bench::Figure kAdditive("additive blit, speed / SDL", bench::AtLeast(5),
                              [] { return SpeedAgainstSdl(Color::White, DrawMode::Additive); });

}  // namespace
}  // namespace Lark
