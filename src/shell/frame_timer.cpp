#include "shell/frame_timer.h"

#include <algorithm>
#include <cmath>

namespace Lark {
namespace {

constexpr double kMaxBacklogMs = 200;
constexpr int kUpdatesPerDraw = 10;

// A paced frame counts as owed a little early and costs a little extra, so that the jitter of the
// refresh never adds up to a second update within one frame.
constexpr double kSmoothThreshold = 0.75;
constexpr double kSmoothSurchargeMs = 0.2;

constexpr uint32_t kFastSecondMs = 800;
constexpr int kFastSecondsToGiveUp = 3;

constexpr int kLoadingMinDrawMs = 15;
constexpr int kLoadingPauseMs = 35;

}  // namespace

FramePlan FrameTimer::Plan(bool refreshLocked, bool smooth) const {
    if (!refreshLocked) return {updateStepMs / updateSpeed, 1, smooth};
    return {1000.0 / refreshRate / updateSpeed, static_cast<float>(1000.0 / (updateStepMs * refreshRate)),
            smooth};
}

void FrameTimer::Accumulate(uint32_t now) {
    if (lastTimeSample) elapsedMs = std::min(elapsedMs + (now - *lastTimeSample), kMaxBacklogMs);
    lastTimeSample = now;
}

void FrameTimer::Reset(uint32_t now) {
    elapsedMs = 0;
    lastTimeSample = now;
}

bool FrameTimer::IsFrameOwed(const FramePlan& plan) const {
    const double threshold =
        plan.smooth ? std::trunc(plan.milliseconds * kSmoothThreshold) : plan.milliseconds;
    // In very slow motion a frame is longer than the backlog can grow.
    return elapsedMs >= std::min(threshold, kMaxBacklogMs);
}

void FrameTimer::PayForFrame(const FramePlan& plan) {
    elapsedMs -= plan.milliseconds;
    if (plan.smooth) elapsedMs = std::max(0.0, elapsedMs - kSmoothSurchargeMs);
}

int FrameTimer::MillisecondsUntilFrame(const FramePlan& plan) const {
    return static_cast<int>(std::clamp(plan.milliseconds - elapsedMs, 1.0, kMaxBacklogMs));
}

bool FrameTimer::IsDrawOverdue() const {
    // The count includes the update being decided on, so below 2 none would ever run.
    return updatesThisFrame >= std::max(2.0, std::ceil(updateSpeed * kUpdatesPerDraw));
}

void FrameTimer::CheckRefreshLock(uint32_t now) {
    const int updatesPerSecond = (updateStepMs + 999) / updateStepMs;
    if (updateSpeed != 1 || ++vsyncCheckCount < updatesPerSecond) return;
    vsyncFastWindows = now - vsyncCheckStart <= kFastSecondMs ? vsyncFastWindows + 1 : 0;
    if (vsyncFastWindows >= kFastSecondsToGiveUp) vsyncBroken = true;
    vsyncCheckStart = now;
    vsyncCheckCount = 0;
}

void FrameTimer::ScheduleNextDraw(uint32_t drawStart, uint32_t presentEnd, bool loading) {
    if (loading) nextDrawTime += std::max<int>(presentEnd - drawStart, kLoadingMinDrawMs) + kLoadingPauseMs;
    if (!loading || MayPresent(presentEnd)) nextDrawTime = presentEnd;
}

}  // namespace Lark
