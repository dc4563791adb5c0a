#include "platform/clock.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

constexpr uint64_t kThousand = 1000;

std::atomic<Clock*> replacement = nullptr;

void SleepReally(int milliseconds) {
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    } else {
        std::this_thread::yield();
    }
}

}  // namespace

Clock* SetClock(Clock* clock) {
    return replacement.exchange(clock);
}

uint32_t Ticks() {
    return static_cast<uint32_t>(Microseconds() / kThousand);
}

uint64_t Microseconds() {
    const Clock* clock = replacement;
    return clock ? clock->Microseconds() : RealNanoseconds() / kThousand;
}

void Sleep(int milliseconds) {
    if (Clock* clock = replacement) {
        clock->Sleep(milliseconds);
    } else {
        SleepReally(milliseconds);
    }
}

ManualClock::ManualClock(uint32_t startTicks) : now(startTicks * kThousand), replaced(SetClock(this)) {}

ManualClock::~ManualClock() {
    SetClock(replaced);
}

void ManualClock::Advance(int milliseconds) {
    now += std::max(milliseconds, 0) * kThousand;
}

void ManualClock::Sleep(int milliseconds) {
    if (std::this_thread::get_id() == owner) {
        Advance(milliseconds);
    } else {
        SleepReally(std::min(milliseconds, 1));
    }
}

uint64_t RealNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

uint64_t CycleCount() {
#ifdef __x86_64__
    return __builtin_ia32_rdtsc();
#else
    return RealNanoseconds();
#endif
}

int64_t CalendarSeconds() {
    return std::time(nullptr);
}

std::tm LocalTime(int64_t calendarSeconds) {
    const std::time_t time = calendarSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace platform
