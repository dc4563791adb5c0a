#include "base/diag/performance_timer.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/thread.h"

namespace Lark {

void PerformanceTimer::Start() {
    running = true;
    start = platform::RealNanoseconds();
}

void PerformanceTimer::Stop() {
    duration = GetDuration();
    running = false;
}

double PerformanceTimer::GetDuration() const {
    return running ? static_cast<double>(platform::RealNanoseconds() - start) / 1e6 : duration;
}

int64_t PerformanceTimer::GetCPUSpeed() {
    static const int64_t speed = std::max<int64_t>(CalcCPUSpeed(), 1);
    return speed;
}

int64_t PerformanceTimer::CalcCPUSpeed() {
    constexpr double kMilliseconds = 10;
    const platform::ThreadPriority priority = platform::CurrentThreadPriority();
    platform::SetCurrentThreadPriority(platform::ThreadPriority::Highest);

    PerformanceTimer timer;
    timer.Start();
    const uint64_t firstCycle = platform::CycleCount();
    while (timer.GetDuration() < kMilliseconds) continue;
    const auto cycles = static_cast<double>(platform::CycleCount() - firstCycle);
    timer.Stop();

    platform::SetCurrentThreadPriority(priority);
    // The thread may have been held up, so the time that really passed is what counts.
    return static_cast<int64_t>(cycles * 1000 / timer.GetDuration());
}

}  // namespace Lark
