#include "shell/window_placement.h"

#include <algorithm>

namespace Lark {
namespace {

constexpr int kEdgeGap = 4;
/// A centred window looks best a little above the middle.
constexpr double kGoldenSection = 0.382;

int KeepInside(int preferred, int size, int areaStart, int areaSize) {
    return std::min(std::max(preferred, areaStart + kEdgeGap), areaStart + areaSize - size - kEdgeGap);
}

}  // namespace

platform::Position PlaceWindow(int width, int height, platform::Position preferred,
                               const platform::FrameMargins& margins, const platform::Area& workArea) {
    const int outerWidth = margins.left + width + margins.right;
    const int outerHeight = margins.top + height + margins.bottom;
    if (preferred.x == kCentredWindow) {
        return {workArea.x + (workArea.width - outerWidth) / 2,
                workArea.y + static_cast<int>(kGoldenSection * (workArea.height - outerHeight))};
    }
    return {KeepInside(preferred.x, outerWidth, workArea.x, workArea.width),
            KeepInside(preferred.y, outerHeight, workArea.y, workArea.height)};
}

bool FitsInWindow(int width, int height, const platform::FrameMargins& margins,
                  const platform::Area& workArea) {
    return width < workArea.width && height < workArea.height - margins.top;
}

}  // namespace Lark
