#include "display/image_anim_info.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Lark {

void ImageAnimInfo::SetFrameDelay(int delay, int frame) {
    if (frame < 0) return;
    if (std::ssize(perFrameDelays) <= frame) perFrameDelays.resize(frame + size_t{1});
    perFrameDelays[frame] = delay;
}

void ImageAnimInfo::Compute(int celCount, int beginDelay, int endDelay) {
    frameCount = std::max(celCount, 1);
    frameDelay = std::max(frameDelay, 1);

    if (type == ImageAnimType::PingPong && frameCount > 1) {
        frameMap.clear();
        for (int cel = 0; cel < celCount; ++cel) frameMap.push_back(cel);
        for (int cel = celCount - 2; cel > 0; --cel) frameMap.push_back(cel);
    }
    if (!frameMap.empty()) frameCount = static_cast<int>(frameMap.size());

    if (beginDelay > 0) SetFrameDelay(beginDelay, 0);
    if (endDelay > 0) SetFrameDelay(endDelay, frameCount - 1);

    int64_t total = int64_t{frameCount} * frameDelay;
    if (!perFrameDelays.empty()) {
        perFrameDelays.resize(frameCount);
        std::ranges::replace_if(
            perFrameDelays, [](int delay) { return delay < 1; }, frameDelay);
        total = std::accumulate(perFrameDelays.begin(), perFrameDelays.end(), int64_t{0});
    }
    totalTime = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace Lark
