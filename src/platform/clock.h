// The time that the game runs by, which a test can replace, and the clocks that it cannot.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <thread>

namespace platform {

/// A source of time; both operations may be called on any thread.
class Clock {
public:
    virtual ~Clock() = default;
    /// Counts from an arbitrary start and never goes back.
    [[nodiscard]] virtual uint64_t Microseconds() const = 0;
    virtual void Sleep(int milliseconds) = 0;
};

/// Makes `clock`, which is only borrowed, the game's clock; null restores the real one.
/// Returns the replacement that was in use before, if any.
Clock* SetClock(Clock* clock);

/// The game's clock in milliseconds. It wraps, so compare differences.
uint32_t Ticks();
/// The game's clock at full resolution.
uint64_t Microseconds();
/// Waits by the game's clock.
void Sleep(int milliseconds);

/// The game's clock for as long as it lives; its time passes only when told to.
///
/// A sleep on the thread that made it returns at once and moves the time on. Other threads cannot
/// move it: their sleeps last a real moment, so that loops which poll stay cheap.
class ManualClock final : public Clock {
public:
    explicit ManualClock(uint32_t startTicks = 1000);
    ~ManualClock() override;

    void Advance(int milliseconds);
    [[nodiscard]] uint64_t Microseconds() const override { return now; }
    void Sleep(int milliseconds) override;

private:
    std::atomic<uint64_t> now;
    std::thread::id owner = std::this_thread::get_id();
    Clock* replaced;
};

/// Real elapsed time, whatever clock the game runs by.
uint64_t RealNanoseconds();
/// The processor's cycle counter; real nanoseconds where it has none.
uint64_t CycleCount();

/// Seconds since 1970, UTC.
int64_t CalendarSeconds();
/// The date and time of day where the player is.
std::tm LocalTime(int64_t calendarSeconds = CalendarSeconds());

}  // namespace platform
