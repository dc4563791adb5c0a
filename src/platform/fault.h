// Catching a crash: what happened and where, and ways to go on working in a process that may be wedged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct StackFrame {
    uintptr_t frameAddress = 0;
    uintptr_t instruction = 0;
    const char* symbol = nullptr;  ///< Decorated; null when it is not known, as is the file.
    uintptr_t displacement = 0;
    const char* file = nullptr;
    int line = 0;
};

struct Registers {
    uint64_t rax, rbx, rcx, rdx, rsi, rdi, rip, rsp, rbp;
    std::array<uint64_t, 8> r8To15;
    uint16_t cs, ss, fs, gs;
    uint64_t flags;
};

struct Fault {
    const char* name;  ///< Null for a signal that is no fault of the processor's.
    uint32_t code;     ///< Then the signal's number.
    int signal;
    unsigned threadId;
    Registers registers;
    std::span<const StackFrame> frames;  ///< Innermost first.
};

/// Runs on the thread that crashed, for the first crash only. When it returns, the process dies of it.
using FaultHandler = void (*)(const Fault& fault);
/// Null brings back what was there before.
void SetFaultHandler(FaultHandler handler);

/// While it lives, the thread that made it has a stack on which to handle the overflow of its own.
class FaultStack {
public:
    FaultStack();
    ~FaultStack();

private:
    std::unique_ptr<char[]> memory;
};

// For the fault handler.

/// Gives the step up, without unwinding, when it crashes too or takes more than a few seconds.
bool AttemptAfterFault(void (*step)(void*), void* data);
template <class Step>
bool AttemptAfterFault(Step step) {
    return AttemptAfterFault([](void* data) { (*static_cast<Step*>(data))(); }, &step);
}

/// Uses no heap.
void WriteFileAfterFault(const char* path, std::string_view bytes);
/// The readable form of a symbol, or the symbol itself.
std::string Undecorate(const char* symbol);

struct RestartMessage {
    int signal;
    std::string message;
};

/// Turns this process into a fresh start of the program, which finds the message with
/// `TakeRestartMessage`. Returns only when that fails, or when there is no display to show anything on.
/// Uses no heap.
void RestartWithMessage(int signal, std::string_view message);
std::optional<RestartMessage> TakeRestartMessage();
/// Ends the fresh process with the status of the crash, but leaves no core file of its own.
[[noreturn]] void DieOfSignal(int signal);

/// The operating system with its version, and the version of the library under window and sound.
std::string SystemVersion();
std::string MediaLibraryVersion();
unsigned MainThreadId();

/// Crashes the process by a write through a null pointer.
void ProvokeFault();

}  // namespace platform
