// A log that is written as an HTML table, to be read in a browser.
#pragma once

#include <mutex>
#include <string_view>

#include "platform/files.h"

namespace Lark {

/// Any other number is written as "Report" too.
enum class LogLevel { Report = 0, Debug = 1, Warning = 2, Error = 3, Fatal = 4 };

/// Safe on any thread. When the file cannot be opened the rows are dropped.
class Logger {
public:
    explicit Logger(std::string_view path);
    ~Logger();

    /// Appends a row. Its texts are not escaped, so they may carry markup.
    [[gnu::format(printf, 4, 5)]] void Log(std::string_view category, LogLevel level, const char* format,
                                           ...);

    static const char* GetLevelName(LogLevel level);

private:
    void Write(std::string_view text);

    std::mutex mutex;
    platform::File file;
    int rowCount = 0;
};

}  // namespace Lark

/// The log "game_log.html", made in the working folder on first use and closed at exit.
Lark::Logger& GetGameLogger();
