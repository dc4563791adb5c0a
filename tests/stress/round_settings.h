// What a stress round is told by its caller, and the line of figures that it prints at its end.
//
//     TALLIS_STRESS_COUNT=5000 TALLIS_STRESS_SEED=7 TALLIS_STRESS_SHARE=1/3 stress_tests
//     --gtest_filter=Stress.X
//
// TALLIS_STRESS_SECONDS ends a round early, TALLIS_STRESS_LEVEL keeps it to one level, and TALLIS_STRESS_FROM
// skips the cases before that one.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace stress {

struct RoundSettings {
    /// Events, cases, kills or switches, as the round counts them.
    int64_t count = 0;
    uint32_t seed = 1;
    /// This run does the items whose number leaves `shareIndex` when divided by `shareCount`.
    int shareIndex = 0;
    int shareCount = 1;
    /// The only level to play, where one is named, and the first case; for going back to a fault.
    std::string level;
    int64_t from = 0;
    /// Wall-clock seconds after which the round stops early; 0 for none.
    double seconds = 0;

    /// From the environment, with `defaultCount` where it names no count.
    static RoundSettings FromEnvironment(int64_t defaultCount);
    [[nodiscard]] bool IsMine(int64_t item) const { return item >= from && item % shareCount == shareIndex; }
    [[nodiscard]] bool Plays(const std::string& name) const { return level.empty() || level == name; }
};

/// The wall-clock time since a round began, held against the seconds that it was given.
class RoundClock {
public:
    /// 0 gives the round all the time it needs.
    explicit RoundClock(double allowedSeconds) : allowed(allowedSeconds) {}
    [[nodiscard]] double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    [[nodiscard]] bool IsUp() const { return allowed > 0 && Seconds() > allowed; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double allowed;
};

/// Counts the failed assertions of the whole program, which are the round's faults.
int CountFaults();

/// The process's resident memory, in KiB.
int64_t ResidentKib();

/// Prints "STRESS <round> cases=... faults=... seconds=..." and the extras, "name=value" separated by spaces.
void PrintFigures(const std::string& round, int64_t cases, double seconds, const std::string& extras = {});

}  // namespace stress
