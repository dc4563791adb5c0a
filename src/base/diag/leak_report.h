// A table of live allocations, and the report of those never released. Safe on any thread.
#pragma once

#include <string_view>

namespace Lark {

class LeakReport {
public:
    static void RecordAllocation(const void* address, int size, std::string_view file, int line);
    static void RecordRelease(const void* address);

    /// Writes "mem_leaks.txt" in the working folder, and the same to the debug output.
    static void DumpLeaks();
};

}  // namespace Lark
