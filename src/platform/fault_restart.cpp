// The way from a crashed process to a fresh one, and what a report says of the system.

#include <SDL_version.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/process.h"

namespace platform {
namespace {

/// Holds the signal's number and, after a colon, the path at which the fresh process can read the message.
constexpr const char* kMessageVariable = "LARK_CRASH_REPORT";

}  // namespace

void RestartWithMessage(int signal, std::string_view message) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The crashed program's windows, sound and locks go with its open files.
    close_range(STDERR_FILENO + 1, UINT_MAX, CLOSE_RANGE_CLOEXEC);
    const int file = memfd_create("crash report", 0);
    if (file < 0) return;
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file);
    WriteFileAfterFault(path, message);

    char variable[80];
    std::snprintf(variable, sizeof variable, "%s=%d:%s", kMessageVariable, signal, path);
    std::array<char*, 1024> variables{variable};
    for (size_t index = 0; environ[index] && index + 2 < variables.size(); ++index) {
        variables[index + 1] = environ[index];
    }
    char* const arguments[] = {program_invocation_name, nullptr};
    alarm(0);
    execve("/proc/self/exe", arguments, variables.data());
}

std::optional<RestartMessage> TakeRestartMessage() {
    const std::optional<std::string> value = EnvironmentVariable(kMessageVariable);
    if (!value) return std::nullopt;
    unsetenv(kMessageVariable);
    return RestartMessage{std::atoi(value->c_str()),
                          ReadWholeFile(value->substr(value->find(':') + 1)).value_or("")};
}

void DieOfSignal(int signal) {
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    ExitProcess(EXIT_FAILURE);
}

std::string SystemVersion() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

std::string MediaLibraryVersion() {
    SDL_version version;
    SDL_GetVersion(&version);
    return "SDL " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

unsigned MainThreadId() {
    return getpid();
}

}  // namespace platform
