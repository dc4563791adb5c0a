#include "base/diag/logger.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/text.h"

namespace Lark {
namespace {

constexpr int kRowsPerFlush = 10;

}  // namespace

Logger::Logger(std::string_view path) : file(platform::OpenFile(path, "w")) {
    Write("<html><head></head><body><table border=\"1\">\n");
}

Logger::~Logger() {
    Write("</table></body></html>\n");
}

void Logger::Log(std::string_view category, LogLevel level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = VFormatString(format, arguments);
    va_end(arguments);

    const std::scoped_lock lock(mutex);
    const int row = rowCount++;
    Write(FormatString("<tr><td>%d</td><td>%s</td><td>%s</td><td>%s</td></tr>\n", row,
                       std::string(category).c_str(), GetLevelName(level), message.c_str()));
}

const char* Logger::GetLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Fatal: return "Fatal";
        default: return "Report";
    }
}

void Logger::Write(std::string_view text) {
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file.get());
    if (rowCount % kRowsPerFlush == 0) std::fflush(file.get());
}

}  // namespace Lark

Lark::Logger& GetGameLogger() {
    static Lark::Logger logger("game_log.html");
    return logger;
}
