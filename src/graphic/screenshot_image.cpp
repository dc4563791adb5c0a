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

// Any divisor above 255 gives black.
ScreenshotImage::ScreenshotImage(int darkening, int blurRadius)
    : darkening(std::clamp(darkening, 1, 256)), blurRadius(std::clamp(blurRadius, 1, 10)) {}

void ScreenshotImage::Capture() {
    const uint32_t start = platform::Ticks();
    GameServices& game = GameServices::Instance();
    auto screen = game.CaptureScreen();
    if (!screen) return;
    Blur(*screen);
    capturedSize = {screen->width, screen->height};
    capture = std::move(screen);
    game.AppendToLogFile(
        Lark::FormatString("Screenshot (%d) msec", static_cast<int>(platform::Ticks() - start)));
}

void ScreenshotImage::Blur(Lark::MemoryImage& picture) const {
    BlurAndDarken({picture.GetBits(), picture.PixelCount()}, picture.width, picture.height, blurRadius,
                  darkening);
    picture.MarkBitsChanged();
    picture.UpdateAlphaFlags();
}

void ScreenshotImage::Draw(Lark::Graphics* g) {
    if (!capture && color.alpha != 0) Capture();
    if (!capture) return;
    const TintScope tint(g, {255, 255, 255, color.alpha});
    g->DrawImage(capture.get(), 0, 0);
    if (color.alpha <= 0) DropCapture();
}

}  // namespace graphic
