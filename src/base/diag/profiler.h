// Times named sections of code. For the main thread only.
#pragma once

#include <string>

namespace Lark {

class Profiler {
public:
    /// Forgets the last run.
    static void Start();
    static void Stop();
    static bool IsProfiling();

    /// These do nothing unless it runs. The name, whose case is ignored, must outlive the run.
    /// A section that is opened inside itself is timed once, from its outermost opening.
    static void OpenSection(const char* name);
    static void CloseSection(const char* name);

    /// The total time of the last run, then a line for each section.
    static std::string GetResults();
};

}  // namespace Lark
