#include "base/diag/profiler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "base/diag/performance_timer.h"
#include "base/text.h"
#include "platform/clock.h"

namespace Lark {
namespace {

struct ProfileSample {
    const char* name;
    uint64_t stamp;
    bool opens;
};

/// Times are in processor cycles.
struct ProfileEntry {
    uint64_t openedAt = 0;
    uint64_t total = 0;
    uint64_t longest = 0;
    int depth = 0;
    int calls = 0;
};

/// Samples are only noted while the code runs, and are worked out when it has stopped.
struct Run {
    bool running = false;
    uint64_t startedAt = 0;
    uint64_t total = 0;
    std::vector<ProfileSample> pending;
    std::map<std::string, ProfileEntry, StringLessNoCase> sections;
} run;

void ProcessSample(const ProfileSample& sample) {
    if (sample.opens) {
        ProfileEntry& entry = run.sections[sample.name];
        ++entry.calls;
        if (entry.depth++ == 0) entry.openedAt = sample.stamp;
        return;
    }
    const auto found = run.sections.find(sample.name);
    if (found == run.sections.end() || found->second.depth == 0) return;
    ProfileEntry& entry = found->second;
    if (--entry.depth > 0) return;
    entry.total += sample.stamp - entry.openedAt;
    entry.longest = std::max(entry.longest, sample.stamp - entry.openedAt);
}

double Milliseconds(uint64_t cycles) {
    return static_cast<double>(cycles) * 1000 / static_cast<double>(PerformanceTimer::GetCPUSpeed());
}

}  // namespace

void Profiler::Start() {
    run = {.running = true, .startedAt = platform::CycleCount()};
}

void Profiler::Stop() {
    if (!run.running) return;
    run.total = platform::CycleCount() - run.startedAt;
    run.running = false;
    std::ranges::for_each(run.pending, ProcessSample);
    run.pending.clear();
}

bool Profiler::IsProfiling() {
    return run.running;
}

void Profiler::OpenSection(const char* name) {
    if (run.running) run.pending.push_back({name, platform::CycleCount(), true});
}

void Profiler::CloseSection(const char* name) {
    if (run.running) run.pending.push_back({name, platform::CycleCount(), false});
}

std::string Profiler::GetResults() {
    const double runTime = Milliseconds(run.total);
    std::string results = FormatString("Total Time: %.2f\n", runTime);
    for (const auto& [name, entry] : run.sections) {
        const double time = Milliseconds(entry.total);
        results += FormatString("%s (%d calls, %%%.2f time): %.2f (%.2f avg, %.2f longest)\n", name.c_str(),
                                entry.calls, time / runTime * 100, time, time / entry.calls,
                                Milliseconds(entry.longest));
    }
    return results;
}

}  // namespace Lark
