#include "stress/round_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace stress {
namespace {

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// Every failure, from any test, in the order that they come.
class FaultCounter final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) ++count;
    }
    int count = 0;
};

FaultCounter& Counter() {
    static FaultCounter* const counter = [] {
        auto* made = new FaultCounter;
        // The listeners own what is appended.
        testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *counter;
}

[[maybe_unused]] const FaultCounter& kInstalled = Counter();

}  // namespace

RoundSettings RoundSettings::FromEnvironment(int64_t defaultCount) {
    RoundSettings settings;
    settings.count = defaultCount;
    if (const char* count = Variable("TALLIS_STRESS_COUNT"))
        settings.count = std::strtoll(count, nullptr, 10);
    if (const char* seed = Variable("TALLIS_STRESS_SEED")) settings.seed = std::strtoul(seed, nullptr, 10);
    if (const char* seconds = Variable("TALLIS_STRESS_SECONDS"))
        settings.seconds = std::strtod(seconds, nullptr);
    if (const char* level = Variable("TALLIS_STRESS_LEVEL")) settings.level = level;
    if (const char* from = Variable("TALLIS_STRESS_FROM")) settings.from = std::strtoll(from, nullptr, 10);
    if (const char* share = Variable("TALLIS_STRESS_SHARE")) {
        int index = 0, count = 1;
        if (std::sscanf(share, "%d/%d", &index, &count) == 2 && count > 0 && index >= 0 && index < count) {
            settings.shareIndex = index;
            settings.shareCount = count;
        }
    }
    return settings;
}

int CountFaults() {
    return Counter().count;
}

int64_t ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtoll(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

void PrintFigures(const std::string& round, int64_t cases, double seconds, const std::string& extras) {
    std::printf("STRESS %s cases=%lld faults=%d seconds=%.1f%s%s\n", round.c_str(),
                static_cast<long long>(cases), CountFaults(), seconds, extras.empty() ? "" : " ",
                extras.c_str());
    std::fflush(stdout);
}

}  // namespace stress
