#include "stress/watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace stress {

Watchdog::Watchdog(int patienceSeconds) : patienceSeconds(patienceSeconds), thread([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex);
        stopped = true;
    }
    stopping.notify_one();
    thread.join();
}

void Watchdog::Beat(const std::string& newWork) {
    const std::lock_guard lock(mutex);
    ++beats;
    work = newWork;
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex);
    for (int seen = -1; !stopped; seen = beats) {
        if (stopping.wait_for(lock, std::chrono::seconds(patienceSeconds), [this] { return stopped; }))
            return;
        if (beats == seen) {
            std::fprintf(stderr, "STRESS hang: no progress for %d s in %s\n", patienceSeconds, work.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}

}  // namespace stress
