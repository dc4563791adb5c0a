// The timing of an image whose cels are the frames of an animation.
#pragma once

#include <vector>

namespace Lark {

enum class ImageAnimType { None, Once, PingPong, Loop };

struct ImageAnimInfo {
    ImageAnimType type = ImageAnimType::None;
    int frameDelay = 1;  ///< For frames without a delay of their own.
    int frameCount = 1;
    std::vector<int> perFrameDelays;
    std::vector<int> frameMap;  ///< The cel shown at each frame, when given.
    int totalTime = 0;

    void SetFrameDelay(int delay, int frame);
    /// Completes the record once type, delays and frame map are set. A begin or end delay above 0
    /// becomes the delay of the first or last frame.
    void Compute(int celCount, int beginDelay = 0, int endDelay = 0);
};

}  // namespace Lark
