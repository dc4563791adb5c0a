// Threads and their priorities.
#pragma once

#include <functional>
#include <memory>

namespace platform {

/// A wish to the scheduler, granted as far as the user's rights allow. A thread is never lowered
/// in a way that could not be undone.
enum class ThreadPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest };

void SetCurrentThreadPriority(ThreadPriority priority);
/// The priority last wished for the calling thread.
ThreadPriority CurrentThreadPriority();

/// Runs one function in the background. Destroying the thread, or assigning to it, waits for that function.
class Thread {
public:
    Thread();
    explicit Thread(std::function<void()> work, ThreadPriority priority = ThreadPriority::Normal);
    Thread(Thread&&) noexcept;
    Thread& operator=(Thread&&) noexcept;
    ~Thread();

    /// True from the start until the function has returned.
    [[nodiscard]] bool IsRunning() const;
    /// Does nothing when the function has returned.
    void SetPriority(ThreadPriority priority);
    /// Waits for the function; harmless when none was started.
    void Join();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
