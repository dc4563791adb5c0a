// The running program as the operating system sees it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The full path of the program's own file.
std::string ProgramPath();
int ProcessId();

/// Has every thread allocate from one pool, so that memory freed on one thread serves the next request on
/// any other, and what stays resident is about what the program holds. Call it before the program starts
/// its threads; threads that allocated already keep the pool that they have.
void ShareOneMemoryPool();

/// Nothing when the variable is unset or empty.
std::optional<std::string> EnvironmentVariable(const char* name);

/// Text for the developer: it goes to standard error.
void WriteDebugOutput(std::string_view text);

/// Flushes every open file and ends the process. No destructor runs, since other threads may still
/// be using what it would destroy.
[[noreturn]] void ExitProcess(int code);

}  // namespace platform
