#include "shell/demo/demo_playback.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"

namespace Lark {

std::string DemoPlayback::TimeLeftAt(int update, int updateStepMs) const {
    const long seconds = std::max(long{length} - update, 0L) * updateStepMs / 1000;
    return FormatString("%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DemoPlayback::JumpToTimeLeft(int64_t milliseconds, int updateStepMs) {
    targetUpdate = static_cast<int>(std::clamp<int64_t>(length - milliseconds / updateStepMs, 0, length));
}

void DemoPlayback::JumpToTimeLeft(std::string_view text, int updateStepMs) {
    int64_t seconds = 0;
    for (const std::string& part : SplitString(":", text)) {
        seconds = std::clamp<int64_t>(seconds * 60 + LeadingInt(part), 0, std::numeric_limits<int>::max());
    }
    JumpToTimeLeft((seconds + 1) * 1000, updateStepMs);
}

}  // namespace Lark
