#include "base/diag/warning.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#include "base/text.h"
#include "platform/process.h"

namespace Lark {
namespace {

std::mutex mutex;
std::vector<std::string>* captured = nullptr;

void Emit(std::string line) {
    if (line.ends_with('\n')) line.pop_back();
    const std::scoped_lock lock(mutex);
    if (captured) {
        captured->push_back(std::move(line));
    } else {
        std::puts(line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace

void Warn(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Emit(VFormatString(format, arguments));
    va_end(arguments);
}

void WarnAboutFile(std::string_view path, std::string_view problem) {
    Emit(std::string(path).append(": ").append(problem));
}

WarningCapture::WarningCapture() {
    const std::scoped_lock lock(mutex);
    outerLines = std::exchange(captured, &lines);
}

WarningCapture::~WarningCapture() {
    const std::scoped_lock lock(mutex);
    captured = outerLines;
}

std::vector<std::string> WarningCapture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

bool WarningCapture::Mentions(std::string_view text) const {
    return std::ranges::any_of(Lines(),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

void DebugOutput(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    platform::WriteDebugOutput(VFormatString(format, arguments));
    va_end(arguments);
}

}  // namespace Lark
