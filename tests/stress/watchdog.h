// Ends the process when a round stops making progress, which is how a hang shows in a stress run. When a
// sanitizer ends it, it says what the round was working on.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace stress {

class Watchdog {
public:
    /// Aborts when no `Beat` comes for so many wall-clock seconds.
    explicit Watchdog(int patienceSeconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Says that the round lives, and what it works on now; that is printed if it hangs.
    void Beat(const std::string& work);

private:
    void Watch();

    const int patienceSeconds;
    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    int beats = 0;
    std::string work;
    std::thread thread;
};

}  // namespace stress
