// A figure is one measured number with the target that it is held against.
//
//     const bench::Figure kRead("archive read / memcpy", bench::AtMost(3), [] {
//         return bench::Seconds([&] { ReadEntry(); }) / bench::Seconds([&] { CopyBytes(); });
//     });
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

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

/// The time of one call of `work`: the best of many, so that a busy machine disturbs it little.
double Seconds(const std::function<void()>& work);

/// The yardstick of whole frames: the time of one 1024×768 OVER by pixman.
double FullScreenOverSeconds();

}  // namespace bench
