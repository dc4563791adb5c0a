// Keeps the software cursor under the pointer while frames are rare.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "display/geometry.h"
#include "platform/thread.h"

namespace Lark {

class DDInterface;
class FrameTimer;

class CursorThread {
public:
    ~CursorThread() { Stop(); }

    /// Does nothing while the thread runs. The display and the timer must last until `Stop`.
    void Start(DDInterface& display, const FrameTimer& timer);
    void Stop();
    /// One round of the thread's work: moves the cursor unless a frame is about to. Any thread.
    void Follow(DDInterface& display, const FrameTimer& timer) const;

    /// Where the cursor belongs, in window coordinates. Only the main thread can ask the desktop.
    std::atomic<Point> pointer;

private:
    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    platform::Thread thread;
};

}  // namespace Lark
