#include "shell/screen_saver_filter.h"

#include <utility>

namespace Lark {
namespace {

constexpr int kMovesToEnd = 4;
/// A monitor that switches off shakes the desktop for a moment.
constexpr uint32_t kMonitorGraceMs = 1000;

}  // namespace

ScreenSaverFilter::Verdict ScreenSaverFilter::Judge(const platform::Event& event, uint32_t now) {
    using platform::EventType;
    if (closing) return Verdict::Pass;
    const bool inGrace = monitorPowerTick && now - *monitorPowerTick < kMonitorGraceMs;

    switch (event.type) {
        case EventType::MonitorPowerOff: monitorPowerTick = now; return Verdict::Pass;
        case EventType::KeyDown:
        case EventType::MouseDown: return Verdict::End;
        case EventType::Close: return inGrace ? Verdict::Swallow : Verdict::End;
        case EventType::Activation: return event.gained || inGrace ? Verdict::Pass : Verdict::End;
        case EventType::MouseMove: {
            const platform::Position at{event.x, event.y};
            if (std::exchange(lastMouse, at) != at) ++moveCount;
            if (moveCount < kMovesToEnd) return Verdict::Swallow;
            return inGrace ? Verdict::Pass : Verdict::End;
        }
        default: return Verdict::Pass;
    }
}

void ScreenSaverFilter::Restart(platform::Position pointer) {
    lastMouse = pointer;
    moveCount = 0;
}

}  // namespace Lark
