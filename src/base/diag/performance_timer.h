// A stopwatch on real time, and the speed of the processor.
#pragma once

#include <cstdint>

namespace Lark {

class PerformanceTimer {
public:
    void Start();
    void Stop();
    /// In milliseconds: so far while it runs, otherwise of the last run.
    [[nodiscard]] double GetDuration() const;

    /// Cycles per second, at least 1. It is measured on the first call.
    static int64_t GetCPUSpeed();
    /// Measures it anew, which keeps the thread busy for 10 ms.
    static int64_t CalcCPUSpeed();

private:
    uint64_t start = 0;
    double duration = 0;
    bool running = false;
};

}  // namespace Lark
