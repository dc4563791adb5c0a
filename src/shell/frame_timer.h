// The arithmetic of the main loop: how much real time is owed to updates, and when frames are due.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace Lark {

/// What one frame is worth.
struct FramePlan {
    double milliseconds = 0;  ///< Of real time.
    float updates = 1;        ///< Fixed updates; 1.667 at 60 Hz.
    /// The screen's refresh paces the loop, so the clock is consulted only after presenting.
    bool smooth = false;
};

/// Reads no clock: every `now` is a tick count in milliseconds.
class FrameTimer {
public:
    /// With `refreshLocked` a frame lasts one refresh of the screen, otherwise one update.
    [[nodiscard]] FramePlan Plan(bool refreshLocked, bool smooth) const;

    /// Adds the time since the last sample to what is owed, up to a limit that keeps a slow machine from
    /// falling ever further behind.
    void Accumulate(uint32_t now);
    /// Forgets what is owed.
    void Reset(uint32_t now);
    [[nodiscard]] bool IsFrameOwed(const FramePlan& plan) const;
    void PayForFrame(const FramePlan& plan);
    /// At least 1.
    [[nodiscard]] int MillisecondsUntilFrame(const FramePlan& plan) const;

    /// A frame's first update has run; what the frame is worth beyond that is carried.
    void CarryFraction(const FramePlan& plan) { fractionAccumulator += plan.updates - 1.0; }
    [[nodiscard]] bool IsExtraUpdateCarried() const { return fractionAccumulator >= 1; }
    void PayForExtraUpdate() { fractionAccumulator -= 1; }

    /// So many updates ran since the last draw that a draw must come first.
    [[nodiscard]] bool IsDrawOverdue() const;
    /// Counts an update, and sets `vsyncBroken` when the screen keeps letting them run too fast.
    void CheckRefreshLock(uint32_t now);

    [[nodiscard]] bool MayPresent(uint32_t now) const {
        return static_cast<int32_t>(now - nextDrawTime) >= 0;
    }
    /// While `loading`, frames are spaced to leave the processor to the loading thread.
    void ScheduleNextDraw(uint32_t drawStart, uint32_t presentEnd, bool loading);

    int updateStepMs = 10;
    /// 0 or less stops the updates.
    double updateSpeed = 1;
    int refreshRate = 100;
    /// The screen's refresh cannot pace the loop.
    bool vsyncBroken = false;
    int updatesThisFrame = 0;
    uint32_t lastPresentTime = 0;
    std::atomic<uint32_t> nextDrawTime = 0;

private:
    double elapsedMs = 0;
    std::optional<uint32_t> lastTimeSample;
    double fractionAccumulator = 0;
    int vsyncCheckCount = 0;
    uint32_t vsyncCheckStart = 0;
    int vsyncFastWindows = 0;
};

}  // namespace Lark
