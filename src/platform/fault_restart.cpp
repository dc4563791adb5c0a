// The way from a crashed process to a fresh one, and what a report says of the system.

#include <SDL_version.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/process.h"

namespace platform {
namespace {

/// Holds the path at which the fresh process can read the message.
constexpr const char* kMessageVariable = "LARK_CRASH_REPORT";

}  // namespace

void RestartWithMessage(std::string_view message) {
    if (!EnvironmentVariable("DISPLAY") && !EnvironmentVariable("WAYLAND_DISPLAY")) return;
    // The crashed program's windows, sound and locks go with its open files.
    close_range(STDERR_FILENO + 1, UINT_MAX, CLOSE_RANGE_CLOEXEC);
    const int file = memfd_create("crash report", 0);
    if (file < 0) return;
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    WriteFileAfterFault(path.c_str(), message);
    setenv(kMessageVariable, path.c_str(), 1);

    alarm(0);
    char* const arguments[] = {program_invocation_name, nullptr};
    execv("/proc/self/exe", arguments);
}

std::optional<std::string> TakeRestartMessage() {
    const std::optional<std::string> path = EnvironmentVariable(kMessageVariable);
    if (!path) return std::nullopt;
    unsetenv(kMessageVariable);
    return ReadWholeFile(*path).value_or("");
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
