#include "graphic/screenshot_image.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/text.h"
#include "display/memory_image.h"
#include "graphic/box_blur.h"
#include "graphic/tint_scope.h"
#include "platform/clock.h"
#include "services/game_services.h"

namespace graphic {
namespace {

/// Straight ARGB over an opaque picture.
void BlendOver(std::span<const uint32_t> top, std::span<uint32_t> under) {
    for (size_t i = 0; i < under.size(); ++i) {
        const uint32_t source = top[i];
        const uint32_t alpha = source >> 24;
        if (alpha == 0) continue;
        if (alpha == 0xFF) {
            under[i] = source;
            continue;
        }
        const uint32_t below = under[i];
        uint32_t mixed = 0xFF000000;
        for (const int shift : {0, 8, 16}) {
            const uint32_t channel =
                ((source >> shift & 0xFF) * alpha + (below >> shift & 0xFF) * (0xFF - alpha) + 127) / 0xFF;
            mixed |= channel << shift;
        }
        under[i] = mixed;
    }
}

}  // namespace

// Any divisor above 255 gives black.
ScreenshotImage::ScreenshotImage(int darkening, int blurRadius)
    : darkening(std::clamp(darkening, 1, 256)),
      blurRadius(std::clamp(blurRadius, 1, 10)),
      picture(refs::make_counted<Lark::MemoryImage>()) {}

void ScreenshotImage::PrepareMemory() {
    blurring.Join();
    const GameServices& game = GameServices::Instance();
    if (game.GetWidth() <= 0 || game.GetHeight() <= 0) return;
    if (picture->width != game.GetWidth() || picture->height != game.GetHeight()) {
        picture->Create(game.GetWidth(), game.GetHeight());
    }
    // A capture is opaque, and a display of eight bits a channel shows its pixels as they are: it needs no
    // memory for drawing caches.
    picture->GetBits();
}

void ScreenshotImage::Capture() {
    const uint32_t start = platform::Ticks();
    GameServices& game = GameServices::Instance();
    DropCapture();
    if (!game.CaptureScreen(*picture)) return;
    Blur(*picture);
    capturedSize = {picture->width, picture->height};
    captured = true;
    game.AppendToLogFile(
        Lark::FormatString("Screenshot (%d) msec", static_cast<int>(platform::Ticks() - start)));
}

// The picture is marked as blurred at once: nothing reads it before the blurring has finished.
void ScreenshotImage::CaptureAhead(Lark::MemoryImage* over) {
    DropCapture();
    if (!GameServices::Instance().CaptureScreen(*picture)) return;
    picture->MarkBitsChanged();
    picture->MarkOpaque();
    capturedSize = {picture->width, picture->height};
    captured = true;
    const std::span bits(picture->GetBits(), picture->PixelCount());
    const bool fits = over && over->width == picture->width && over->height == picture->height;
    const std::span<const uint32_t> top = fits && over->GetBits()
                                              ? std::span<const uint32_t>(over->GetBits(), bits.size())
                                              : std::span<const uint32_t>();
    blurring = platform::Thread([this, bits, top, width = picture->width, height = picture->height] {
        if (!top.empty()) BlendOver(top, bits);
        BlurAndDarken(bits, width, height, blurRadius, darkening);
    });
}

void ScreenshotImage::DropCapture() {
    blurring.Join();
    captured = false;
}

Lark::Image* ScreenshotImage::GetImage() const {
    blurring.Join();
    return captured ? picture.get() : nullptr;
}

void ScreenshotImage::Blur(Lark::MemoryImage& image) const {
    BlurAndDarken({image.GetBits(), image.PixelCount()}, image.width, image.height, blurRadius, darkening);
    image.MarkBitsChanged();
    image.MarkOpaque();
}

void ScreenshotImage::Draw(Lark::Graphics* g) {
    // Wholly clear, the draw still drops the capture, so that the next visible one captures the screen anew.
    if (blurring.IsRunning() && color.alpha > 0 && color.alpha < kFaintest) return;
    blurring.Join();
    if (!captured && color.alpha != 0) {
        // A capture that fades in begins faint: it is blurred on another thread, and shows once it is.
        if (color.alpha < kFaintest) return CaptureAhead();
        Capture();
    }
    if (!captured) return;
    const TintScope tint(g, {255, 255, 255, color.alpha});
    g->DrawImage(picture.get(), 0, 0);
    if (color.alpha <= 0) DropCapture();
}

}  // namespace graphic
