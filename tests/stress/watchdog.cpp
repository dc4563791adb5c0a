#include "stress/watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef LARK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace stress {
namespace {

/// What the round worked on, for the sanitizer's last words; written only by the main thread.
char lastWork[512];

[[maybe_unused]] void SayLastWork() {
    std::fprintf(stderr, "STRESS died in %s\n", lastWork);
}

}  // namespace

Watchdog::Watchdog(int patienceSeconds) : patienceSeconds(patienceSeconds), thread([this] { Watch(); }) {
#ifdef LARK_SANITIZED
    __sanitizer_set_death_callback(SayLastWork);
#endif
}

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
    std::snprintf(lastWork, sizeof lastWork, "%s", work.c_str());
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
