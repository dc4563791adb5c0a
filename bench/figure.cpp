#include "figure.h"

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace bench {
namespace {

struct Entry {
    std::string name;
    Target target;
    std::function<double()> measure;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Report(const Entry& entry) {
    const double value = entry.measure();
    const auto [bound, isUpperBound] = entry.target;
    const bool met = isUpperBound ? value <= bound : value >= bound;
    std::printf("%-64s %9.3f   %s %-6g %s\n", entry.name.c_str(), value, isUpperBound ? "<=" : ">=", bound,
                met ? "ok" : "short");
    std::fflush(stdout);
}

}  // namespace

Figure::Figure(std::string name, Target target, std::function<double()> measure) {
    Entries().push_back({std::move(name), target, std::move(measure)});
}

double Seconds(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    constexpr int kLeastRuns = 5;
    const auto deadline = Clock::now() + std::chrono::milliseconds(300);

    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kLeastRuns || Clock::now() < deadline; ++run) {
        const auto start = Clock::now();
        work();
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

double FullScreenOverSeconds() {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 768;
    std::vector<uint32_t> from(kWidth * kHeight, 0x80402010);
    std::vector<uint32_t> to(kWidth * kHeight, 0xFF808080);
    auto* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, from.data(), kWidth * 4);
    auto* screen = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, to.data(), kWidth * 4);
    const double seconds = Seconds([&] {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, screen, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    });
    pixman_image_unref(source);
    pixman_image_unref(screen);
    return seconds;
}

}  // namespace bench

/// Prints every figure, or those whose name contains the argument.
int main(int argc, char** argv) {
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const auto& entry : bench::Entries()) {
        if (entry.name.find(wanted) != std::string::npos) bench::Report(entry);
    }
}
