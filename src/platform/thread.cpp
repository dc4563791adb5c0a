#include "platform/thread.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/fault.h"

namespace platform {
namespace {

/// The niceness that the program was started with, which counts as normal.
const int kNormalNiceness = getpriority(PRIO_PROCESS, 0);

int Niceness(ThreadPriority priority) {
    constexpr int kOffsets[] = {19, 10, 5, 0, -2, -5};
    return kNormalNiceness + kOffsets[static_cast<int>(priority)];
}

/// Anyone may make a thread nicer, but the way back takes a right that most users lack.
bool MayReturnToNormal() {
    constexpr int kLimitOfNicenessZero = 20;
    rlimit limit{};
    return getrlimit(RLIMIT_NICE, &limit) == 0 &&
           limit.rlim_cur >= static_cast<rlim_t>(kLimitOfNicenessZero - kNormalNiceness);
}

void Apply(pid_t thread, ThreadPriority priority) {
    // A batch thread never pushes another off its processor, and anyone may undo that.
    const sched_param parameters{};
    sched_setscheduler(thread, priority < ThreadPriority::Normal ? SCHED_BATCH : SCHED_OTHER, &parameters);
    if (MayReturnToNormal() && setpriority(PRIO_PROCESS, thread, Niceness(priority)) != 0) {
        setpriority(PRIO_PROCESS, thread, kNormalNiceness);
    }
}

thread_local std::atomic<ThreadPriority> currentWish = ThreadPriority::Normal;

}  // namespace

void SetCurrentThreadPriority(ThreadPriority priority) {
    currentWish = priority;
    Apply(gettid(), priority);
}

ThreadPriority CurrentThreadPriority() {
    return currentWish;
}

struct Thread::State {
    void Run(const std::function<void()>& work) {
        const FaultStack faultStack;
        {
            const std::scoped_lock lock(mutex);
            id = gettid();
            wish = &currentWish;
            SetCurrentThreadPriority(firstPriority);
        }
        work();
        const std::scoped_lock lock(mutex);
        wish = nullptr;
        running = false;
    }

    std::mutex mutex;
    ThreadPriority firstPriority = ThreadPriority::Normal;
    pid_t id = 0;
    std::atomic<ThreadPriority>* wish = nullptr;  ///< The thread's own, while it works.
    std::atomic<bool> running = true;
    std::jthread thread;  ///< Last, so that it is joined before the rest goes.
};

Thread::Thread() = default;
Thread::Thread(Thread&&) noexcept = default;
Thread& Thread::operator=(Thread&&) noexcept = default;
Thread::~Thread() = default;

Thread::Thread(std::function<void()> work, ThreadPriority priority) : state(std::make_unique<State>()) {
    state->firstPriority = priority;
    state->thread = std::jthread([shared = state.get(), work = std::move(work)] { shared->Run(work); });
}

bool Thread::IsRunning() const {
    return state && state->running;
}

void Thread::SetPriority(ThreadPriority priority) {
    if (!state) return;
    const std::scoped_lock lock(state->mutex);
    state->firstPriority = priority;
    if (!state->wish) return;
    *state->wish = priority;
    Apply(state->id, priority);
}

void Thread::Join() {
    if (state && state->thread.joinable()) state->thread.join();
}

}  // namespace platform
