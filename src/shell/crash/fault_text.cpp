#include "shell/crash/fault_text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "base/text.h"
#include "platform/loaded_image.h"

namespace Lark {
namespace {

/// What does not fit is cut off.
class FixedText {
public:
    void Clear() { length = 0; }
    [[gnu::format(printf, 2, 3)]] void Add(const char* format, ...) {
        va_list arguments;
        va_start(arguments, format);
        const int added = std::vsnprintf(&characters[length], characters.size() - length, format, arguments);
        va_end(arguments);
        length = std::min(length + std::max(added, 0), characters.size() - 1);
    }
    [[nodiscard]] std::string_view View() const { return {characters.data(), length}; }

private:
    std::array<char, 64 * 1024> characters{};
    size_t length = 0;
};

platform::LogicalAddress PlaceOf(uintptr_t address) {
    return platform::GetLogicalAddress(address).value_or(platform::LogicalAddress{.module = "unknown"});
}

void AddException(FixedText& text, const platform::Fault& fault) {
    if (fault.name) {
        text.Add("Exception: %s", fault.name);
    } else {
        text.Add("Unknown exception:");
    }
    text.Add(" (code 0x%x) at address %08lX in thread %X\r\n", fault.code, fault.registers.rip,
             fault.threadId);
    const platform::LogicalAddress place = PlaceOf(fault.registers.rip);
    text.Add("Module: %s\r\nLogical Address: %04X:%08lX\r\n\r\n", place.module, place.segment, place.offset);
}

void AddFrame(FixedText& text, const platform::StackFrame& frame, SymbolNames names) {
    text.Add("%08lX %08lX ", frame.frameAddress, frame.instruction);
    if (!frame.symbol) {
        const platform::LogicalAddress place = PlaceOf(frame.instruction);
        text.Add("%04X:%08lX %s\r\n", place.segment, place.offset, place.module);
    } else {
        const std::string readable = names == SymbolNames::Readable ? platform::Undecorate(frame.symbol) : "";
        text.Add("%.512s+%lX\r\n", readable.empty() ? frame.symbol : readable.c_str(), frame.displacement);
    }
    if (frame.file) text.Add("    %s line %d\r\n", frame.file, frame.line);
}

void AddRegisters(FixedText& text, const platform::Registers& r) {
    text.Add("RAX:%016lX RBX:%016lX RCX:%016lX RDX:%016lX RSI:%016lX RDI:%016lX\r\n", r.rax, r.rbx, r.rcx,
             r.rdx, r.rsi, r.rdi);
    for (int number = 8; const uint64_t value : r.r8To15) {
        text.Add("R%d:%016lX%s", number, value, number % 4 == 3 ? "\r\n" : " ");
        ++number;
    }
    text.Add("RIP:%016lX RSP:%016lX  RBP:%016lX\r\n", r.rip, r.rsp, r.rbp);
    text.Add("CS:%04X SS:%04X FS:%04X GS:%04X\r\n", r.cs, r.ss, r.fs, r.gs);
    text.Add("Flags:%08lX\r\n\r\n", r.flags);
}

}  // namespace

std::string_view DescribeFault(const platform::Fault& fault, SymbolNames names) {
    static FixedText text;
    text.Clear();
    AddException(text, fault);
    for (const platform::StackFrame& frame : fault.frames) AddFrame(text, frame, names);
    text.Add("\r\n");
    AddRegisters(text, fault.registers);
    return text.View();
}

std::string TitleOfFault(const platform::Fault& fault) {
    const platform::LogicalAddress place = PlaceOf(fault.registers.rip);
    return FormatString("Exception at %04X:%08lX", place.segment, place.offset);
}

}  // namespace Lark
