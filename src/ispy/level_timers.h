// The named timers that a scene's scripts set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ispy {

/// Each wait is drawn anew between the two times, in seconds.
struct LevelTimer {
    std::string name;
    float minimumTime = 0;
    float maximumTime = 0;
    bool repeat = false;
    float fireTime = 0;
};

class LevelTimers {
public:
    /// Starts the timer, or starts it again.
    void Set(const std::string& name, float minimumTime, float maximumTime, bool repeat);
    void Stop(std::string_view name);
    /// The names of those that fire, each at most once.
    std::vector<std::string> Advance(float seconds);
    /// Those that are set, each with the seconds that it has left as its fire time.
    [[nodiscard]] std::vector<LevelTimer> GetPending() const;
    /// Sets one that `GetPending` gave to fire once its seconds have passed.
    void SetPending(const LevelTimer& timer);

private:
    void Schedule(LevelTimer& timer) const;

    std::vector<LevelTimer> timers;
    float clock = 0;
};

}  // namespace ispy
