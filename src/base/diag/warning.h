// The lines that tell the author of the game's data what is wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lark {

/// Prints one line on standard output; the format needs no line feed. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void Warn(const char* format, ...);
/// Warns "<path>: <problem>".
void WarnAboutFile(std::string_view path, std::string_view problem);

/// While it lives, the warnings of every thread come here and are not printed.
class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    /// Without their line feeds.
    [[nodiscard]] std::vector<std::string> Lines() const;
    /// Whether any line contains the text.
    [[nodiscard]] bool Mentions(std::string_view text) const;

private:
    std::vector<std::string> lines;
    std::vector<std::string>* outerLines;
};

/// Formatted text for the developer, as it stands.
[[gnu::format(printf, 1, 2)]] void DebugOutput(const char* format, ...);

}  // namespace Lark
