// The framework's command line: its switches, and the numbered demo files that some of them name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lark {

struct CommandLineSwitch {
    std::string name;
    std::string value;
    bool operator==(const CommandLineSwitch&) const = default;
};

/// What follows the program's path; nothing when the quote around that path is never closed.
std::string_view SkipProgramPath(std::string_view commandLine);

/// Switches are `name` or `name=value`, apart by spaces. Double quotes keep spaces together.
std::vector<CommandLineSwitch> SplitSwitches(std::string_view arguments);

/// The path of a numbered demo file in the application-data folder.
std::string NumberedDemoPath(const std::string& prefix, int number);

/// The highest number that such a file has, or 0. With `deleteOldest`, the lowest goes if there are
/// `keep` or more.
int GetNextDemoNumber(const std::string& prefix, int keep, bool deleteOldest);

}  // namespace Lark
