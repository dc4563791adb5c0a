#include "figure.h"

#include <pixman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

namespace bench {
namespace {

struct Entry {
    std::string name;
    std::function<std::vector<Reading>()> measure;
    bool ownProcess = false;
    bool isProbe = false;
};

/// Names the one entry that a child process runs.
constexpr std::string_view kAloneSwitch = "--alone";

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Print(const Reading& reading) {
    const auto [bound, isUpperBound] = reading.target;
    const bool met = isUpperBound ? reading.value <= bound : reading.value >= bound;
    std::printf("%-64s %9.3f   %s %-6g %s\n", reading.name.c_str(), reading.value,
                isUpperBound ? "<=" : ">=", bound, met ? "ok" : "short");
    std::fflush(stdout);
}

void Report(const Entry& entry) {
    for (const Reading& reading : entry.measure()) Print(reading);
}

/// Runs this program again for the entry alone; its lines go straight to the same output.
void ReportAlone(const Entry& entry, const char* program) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", program, kAloneSwitch.data(), entry.name.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("%-64s failed\n", entry.name.c_str());
        std::fflush(stdout);
    }
}

}  // namespace

Figure::Figure(std::string name, Target target, std::function<double()> measure) {
    Entries().push_back({name, [name, target, measure = std::move(measure)] {
                             return std::vector<Reading>{{name, measure(), target}};
                         }});
}

Figures::Figures(std::string name, std::function<std::vector<Reading>()> measure, bool ownProcess) {
    Entries().push_back({std::move(name), std::move(measure), ownProcess});
}

Probe::Probe(std::string name, std::function<double()> measure) {
    Entries().push_back({name,
                         [name, measure = std::move(measure)] {
                             return std::vector<Reading>{{name, measure(), AtMost(0)}};
                         },
                         true, true});
}

double MeasureAlone(const std::string& probe) {
    std::fflush(stdout);
    std::error_code failure;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", failure).string();
    if (failure) return -1;
    const std::string command = "'" + program + "' " + std::string(kAloneSwitch) + " " + probe;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return -1;
    // What the program prints besides comes first.
    double value = -1;
    const std::string format = probe + " %lf";
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), output)) {
        if (double read = 0; std::sscanf(line.data(), format.c_str(), &read) == 1) value = read;
    }
    return pclose(output) == 0 ? value : -1;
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
    if (argc == 3 && argv[1] == bench::kAloneSwitch) {
        for (const auto& entry : bench::Entries()) {
            if (entry.name == argv[2]) bench::Report(entry);
        }
        return 0;
    }
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const auto& entry : bench::Entries()) {
        if (entry.isProbe || entry.name.find(wanted) == std::string::npos) continue;
        if (entry.ownProcess) {
            bench::ReportAlone(entry, argv[0]);
        } else {
            bench::Report(entry);
        }
    }
}
