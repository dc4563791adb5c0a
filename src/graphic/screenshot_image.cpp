#include "graphic/screenshot_image.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/text.h"
#include "display/memory_image.h"
#include "graphic/tint_scope.h"
#include "platform/clock.h"
#include "services/game_services.h"

namespace graphic {
namespace {

/// The three channels of a sum of pixels, 16 bits each.
using ChannelSums = uint64_t;

ChannelSums Spread(uint32_t pixel) {
    return (pixel & 0xFF) | (pixel & 0xFF00) << 8 | static_cast<ChannelSums>(pixel & 0xFF0000) << 16;
}

/// Replaces each pixel by the sum of its row's pixels within `radius`, divided by `divisor`. What lies
/// outside counts as black. The result is transposed, so that a second call works on the columns.
void BlurRowsTransposed(std::span<const uint32_t> from, std::span<uint32_t> to, int width, int height,
                        int radius, int divisor) {
    std::vector<uint32_t> quotients(255 * (2 * radius + 1) + 1);
    for (size_t sum = 0; sum < quotients.size(); ++sum) quotients[sum] = sum / divisor;

    for (int y = 0; y < height; ++y) {
        const auto row = from.subspan(static_cast<size_t>(y) * width, width);
        ChannelSums sums = 0;
        for (int x = 0; x < std::min(radius, width); ++x) sums += Spread(row[x]);
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) sums += Spread(row[x + radius]);
            to[static_cast<size_t>(x) * height + y] = 0xFF000000 | quotients[sums >> 32] << 16 |
                                                      quotients[sums >> 16 & 0xFFFF] << 8 |
                                                      quotients[sums & 0xFFFF];
            if (x >= radius) sums -= Spread(row[x - radius]);
        }
    }
}

}  // namespace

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
    const std::span pixels(picture.GetBits(), picture.PixelCount());
    std::vector<uint32_t> transposed(pixels.size());
    const int diameter = 2 * blurRadius + 1;
    BlurRowsTransposed(pixels, transposed, picture.width, picture.height, blurRadius, diameter * darkening);
    BlurRowsTransposed(transposed, pixels, picture.height, picture.width, blurRadius, diameter);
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
