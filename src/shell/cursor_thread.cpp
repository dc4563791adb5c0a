#include "shell/cursor_thread.h"

#include <chrono>

#include "display/ddraw/dd_interface.h"
#include "platform/clock.h"
#include "shell/frame_timer.h"

namespace Lark {
namespace {

constexpr std::chrono::milliseconds kPeriod{10};
/// How late a frame may be before the cursor stops waiting for it.
constexpr int kFrameGraceMs = 5;

}  // namespace

void CursorThread::Start(DDInterface& display, const FrameTimer& timer) {
    if (thread.IsRunning()) return;
    stopping = false;
    const auto run = [this, &display, &timer] {
        std::unique_lock lock(mutex);
        while (!stopSignal.wait_for(lock, kPeriod, [this] { return stopping; })) Follow(display, timer);
    };
    thread = platform::Thread(run, platform::ThreadPriority::AboveNormal);
}

void CursorThread::Stop() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    stopSignal.notify_one();
    thread.Join();
}

void CursorThread::Follow(DDInterface& display, const FrameTimer& timer) const {
    const Point at = pointer;
    const int sinceFrameDue = static_cast<int>(platform::Ticks() - timer.nextDrawTime);
    if (at != display.GetDrawnCursorPos() && sinceFrameDue > display.millisecondsPerFrame + kFrameGraceMs) {
        display.SetCursorPos(at.x, at.y);
    }
}

}  // namespace Lark
