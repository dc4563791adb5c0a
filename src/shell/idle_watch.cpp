#include "shell/idle_watch.h"

#include <algorithm>

namespace Lark {
namespace {

constexpr uint32_t kCheckPeriodMs = 1000;
constexpr uint32_t kSettingsPeriodMs = 10000;
constexpr int kLeadSeconds = 2;

}  // namespace

bool IdleWatch::Check(platform::Desktop& desktop, uint32_t now, uint32_t lastInputTime) {
    if (now - lastCheck <= kCheckPeriodMs) return false;
    lastCheck = now;
    if (!lastSettingsRead || now - *lastSettingsRead > kSettingsPeriodMs) {
        lastSettingsRead = now;
        settings = desktop.ScreenSaver();
    }

    const bool wasBlanked = blanked;
    const uint32_t timeoutMs = std::max(settings.timeoutSeconds - kLeadSeconds, 1) * 1000u;
    const uint32_t idleMs = now - lastInputTime;
    if (!settings.enabled) {
        blanked = false;
    } else if (blanked) {
        blanked = desktop.ScreenSaver().running || idleMs >= timeoutMs;
    } else {
        blanked = idleMs > timeoutMs;
    }
    return wasBlanked && !blanked;
}

}  // namespace Lark
