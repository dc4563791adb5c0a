#include "platform/process.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string ProgramPath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

int ProcessId() {
    return getpid();
}

// By default the C library gives threads pools of their own, each of which keeps the pages that its
// thread freed for that thread's later use: a board built on a helper thread and freed on the main one
// leaves its whole size resident in the helper's pool.
void ShareOneMemoryPool() {
    mallopt(M_ARENA_MAX, 1);
}

std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

void WriteDebugOutput(std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stderr);
}

void ExitProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace platform
