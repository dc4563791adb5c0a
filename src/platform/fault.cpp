#include "platform/fault.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <iterator>

#include "platform/loaded_image.h"

namespace platform {
namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};
constexpr size_t kFaultStackSize = 512 * 1024;
constexpr unsigned kStepSeconds = 10;
constexpr size_t kMostFrames = 64;

struct FaultKind {
    int signal;
    int reason;  ///< 0 for any.
    uint32_t code;
    const char* name;
};

constexpr FaultKind kStackOverflow{SIGSEGV, 0, 0xC00000FD, "Stack Overflow"};
constexpr FaultKind kFaultKinds[] = {
    {SIGSEGV, 0, 0xC0000005, "Access Violation"},
    {SIGBUS, BUS_ADRALN, 0x80000002, "Data Type Misalignment"},
    {SIGBUS, 0, 0xC0000006, "In Page Error"},
    {SIGILL, ILL_PRVOPC, 0xC0000096, "Privileged Instruction"},
    {SIGILL, 0, 0xC000001D, "Illegal Instruction"},
    {SIGFPE, FPE_INTDIV, 0xC0000094, "Integer Divide by Zero"},
    {SIGFPE, FPE_INTOVF, 0xC0000095, "Integer Overflow"},
    {SIGFPE, FPE_FLTDIV, 0xC000008E, "Divide by Zero"},
    {SIGFPE, FPE_FLTOVF, 0xC0000091, "Float Overflow"},
    {SIGFPE, FPE_FLTUND, 0xC0000093, "Float Underflow"},
    {SIGFPE, FPE_FLTRES, 0xC000008F, "Float Inexact Result"},
    {SIGFPE, FPE_FLTSUB, 0xC000008C, "Array Bounds Exceeded"},
    {SIGFPE, 0, 0xC0000090, "Float Invalid Operation"},
    {SIGTRAP, TRAP_TRACE, 0x80000004, "Single step"},
    {SIGTRAP, 0, 0x80000003, "Breakpoint"},
};

FaultHandler faultHandler = nullptr;
struct sigaction previousActions[std::size(kFaultSignals)];
std::atomic<pid_t> crashedThread = 0;
sigjmp_buf* stepExit = nullptr;

FaultKind KindOf(const siginfo_t& info, uintptr_t stackPointer) {
    // A call or a new frame that finds no stack left faults next to the stack pointer.
    constexpr intptr_t kFrameReach = 64 * 1024;
    const intptr_t distance = reinterpret_cast<uintptr_t>(info.si_addr) - stackPointer;
    if (info.si_signo == SIGSEGV && std::abs(distance) < kFrameReach) return kStackOverflow;
    for (const FaultKind& kind : kFaultKinds) {
        if (kind.signal == info.si_signo && (kind.reason == 0 || kind.reason == info.si_code)) return kind;
    }
    return {info.si_signo, 0, static_cast<uint32_t>(info.si_signo), nullptr};
}

Registers RegistersOf(const mcontext_t& context) {
    const auto at = [&context](int name) { return static_cast<uint64_t>(context.gregs[name]); };
    const auto selector = [&at](int place) { return static_cast<uint16_t>(at(REG_CSGSFS) >> 16 * place); };
    return {at(REG_RAX),
            at(REG_RBX),
            at(REG_RCX),
            at(REG_RDX),
            at(REG_RSI),
            at(REG_RDI),
            at(REG_RIP),
            at(REG_RSP),
            at(REG_RBP),
            {at(REG_R8), at(REG_R9), at(REG_R10), at(REG_R11), at(REG_R12), at(REG_R13), at(REG_R14),
             at(REG_R15)},
            selector(0),
            selector(3),
            selector(2),
            selector(1),
            at(REG_EFL)};
}

struct Trace {
    std::array<StackFrame, kMostFrames> frames;
    size_t count = 0;
    /// The walk begins among the handler's own frames, which are passed over until this one.
    uintptr_t firstWanted = 0;
    bool reached = false;
};

void WalkStack(Trace& trace, mcontext_t& context) {
    greg_t& instruction = context.gregs[REG_RIP];
    greg_t& stackPointer = context.gregs[REG_RSP];
    if (!GetLogicalAddress(instruction)) {
        // A call through a bad pointer leaves nothing to unwind, but its caller is on top of the stack.
        trace.frames[trace.count++] = {static_cast<uintptr_t>(stackPointer),
                                       static_cast<uintptr_t>(instruction)};
        instruction = *reinterpret_cast<const greg_t*>(stackPointer) - 1;
        stackPointer += sizeof(greg_t);
    }
    trace.firstWanted = instruction;

    const auto addFrame = [](_Unwind_Context* frame, void* data) {
        Trace& found = *static_cast<Trace*>(data);
        const uintptr_t address = _Unwind_GetIP(frame);
        // A return address lies just behind its call, which may be the last thing in a function.
        const uintptr_t inCall = found.reached ? address - 1 : address;
        found.reached |= address == found.firstWanted;
        if (found.reached && address != 0) found.frames[found.count++] = {_Unwind_GetCFA(frame), inCall};
        return found.count < kMostFrames ? _URC_NO_REASON : _URC_END_OF_STACK;
    };
    _Unwind_Backtrace(addFrame, &trace);
}

void NameFrames(std::span<StackFrame> frames) {
    const auto ignoreError = [](void* /*data*/, const char* /*message*/, int /*number*/) {};
    const auto setSymbol = [](void* data, uintptr_t address, const char* symbol, uintptr_t start, uintptr_t) {
        static_cast<StackFrame*>(data)->symbol = symbol;
        static_cast<StackFrame*>(data)->displacement = address - start;
    };
    // Inlined calls are reported first, so the line that stays is the one in the named function.
    const auto setLine = [](void* data, uintptr_t, const char* file, int line, const char* /*function*/) {
        static_cast<StackFrame*>(data)->file = file;
        static_cast<StackFrame*>(data)->line = line;
        return 0;
    };
    backtrace_state* state = backtrace_create_state(nullptr, 0, ignoreError, nullptr);
    if (!state) return;
    for (StackFrame& frame : frames) {
        backtrace_syminfo(state, frame.instruction, setSymbol, ignoreError, &frame);
        backtrace_pcinfo(state, frame.instruction, setLine, ignoreError, &frame);
    }
}

void Handle(int signal, void (*handler)(int, siginfo_t*, void*), struct sigaction* previous = nullptr) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigaction(signal, &action, previous);
}

void OnStepOverdue(int signal, siginfo_t* /*info*/, void* /*context*/) {
    if (gettid() != crashedThread) {
        tgkill(getpid(), crashedThread, signal);
    } else if (stepExit) {
        siglongjmp(*stepExit, 1);
    }
}

void OnFault(int signal, siginfo_t* info, void* context) {
    const pid_t thread = gettid();
    if (pid_t first = 0; crashedThread.compare_exchange_strong(first, thread)) {
        Handle(SIGALRM, OnStepOverdue);
        mcontext_t& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
        const Registers registers = RegistersOf(machine);
        const FaultKind kind = KindOf(*info, registers.rsp);

        static Trace trace;
        AttemptAfterFault([&] { WalkStack(trace, machine); });
        const std::span frames(trace.frames.data(), trace.count);
        AttemptAfterFault([&] { NameFrames(frames); });
        faultHandler({kind.name, kind.code, signal, static_cast<unsigned>(thread), registers, frames});
    } else if (first != thread) {
        for (;;) pause();
    } else if (stepExit) {
        siglongjmp(*stepExit, 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void SetFaultHandler(FaultHandler handler) {
    if ((handler != nullptr) != (faultHandler != nullptr)) {
        for (size_t index = 0; const int signal : kFaultSignals) {
            struct sigaction* previous = &previousActions[index++];
            handler ? Handle(signal, OnFault, previous) : void(sigaction(signal, previous, nullptr));
        }
    }
    faultHandler = handler;
    static const FaultStack firstThreadStack;
}

FaultStack::FaultStack() {
    if (stack_t present{}; sigaltstack(nullptr, &present) != 0 || !(present.ss_flags & SS_DISABLE)) return;
    memory = std::make_unique_for_overwrite<char[]>(kFaultStackSize);
    const stack_t stack{.ss_sp = memory.get(), .ss_size = kFaultStackSize};
    sigaltstack(&stack, nullptr);
}

FaultStack::~FaultStack() {
    const stack_t none{.ss_flags = SS_DISABLE};
    if (memory) sigaltstack(&none, nullptr);
}

bool AttemptAfterFault(void (*step)(void*), void* data) {
    sigjmp_buf exit;
    volatile bool completed = false;
    if (sigsetjmp(exit, 1) == 0) {
        stepExit = &exit;
        alarm(kStepSeconds);
        step(data);
        completed = true;
    }
    alarm(0);
    stepExit = nullptr;
    return completed;
}

void WriteFileAfterFault(const char* path, std::string_view bytes) {
    // Without waiting: a pipe under the name would hold the report until someone read its other end.
    const int file = open(path, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (file < 0) return;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || ftruncate(file, 0) != 0) {
        close(file);
        return;
    }
    for (ssize_t count = 0; (count = write(file, bytes.data(), bytes.size())) > 0;)
        bytes.remove_prefix(count);
    close(file);
}

std::string Undecorate(const char* symbol) {
    // Any other name might be taken for that of a type.
    if (!std::string_view(symbol).starts_with("_Z")) return symbol;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

__attribute__((no_sanitize("undefined"))) void ProvokeFault() {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 0;
}

}  // namespace platform
