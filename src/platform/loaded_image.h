// The program and its libraries as they lie in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// An address in terms that are the same in every run.
struct LogicalAddress {
    const char* module = "";  ///< The file's name without its folders.
    unsigned segment = 0;     ///< From 1.
    uintptr_t offset = 0;
};

/// Nothing when no module holds the address. Uses no heap.
std::optional<LogicalAddress> GetLogicalAddress(uintptr_t address);

/// Where the variables of the program's own file are.
std::vector<std::span<char>> WritableProgramSegments();

}  // namespace platform
