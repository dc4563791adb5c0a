// A figure is one measured number with the target that it is held against.
//
//     const bench::Figure kRead("archive read / memcpy", bench::AtMost(3), [] {
//         return bench::Seconds([&] { ReadEntry(); }) / bench::Seconds([&] { CopyBytes(); });
//     });
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Target {
    double value;
    bool isUpperBound;
};

constexpr Target AtMost(double value) {
    return {value, true};
}
constexpr Target AtLeast(double value) {
    return {value, false};
}

/// Registers a figure; define one at namespace scope.
struct Figure {
    Figure(std::string name, Target target, std::function<double()> measure);
};

struct Reading {
    std::string name;
    double value;
    Target target;
};

/// Registers figures that come out of one run, such as one for each level. `name` is what the program's
/// argument picks them by. With `ownProcess` the run has a fresh process, so that what it costs the
/// process (its peak memory, say) is its own.
struct Figures {
    Figures(std::string name, std::function<std::vector<Reading>()> measure, bool ownProcess = false);
};

/// Registers a measurement that runs only in a fresh process of its own, when a figure asks for it through
/// `MeasureAlone`; it is never listed. `name` has no spaces.
struct Probe {
    Probe(std::string name, std::function<double()> measure);
};

/// Runs this program again for the probe alone and tells what it measured; a negative value when it failed.
double MeasureAlone(const std::string& probe);

/// The time of one call of `work`: the best of many, so that a busy machine disturbs it little.
double Seconds(const std::function<void()>& work);

/// The yardstick of whole frames: the time of one 1024×768 OVER by pixman.
double FullScreenOverSeconds();

}  // namespace bench
