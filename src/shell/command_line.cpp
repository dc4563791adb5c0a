#include "shell/command_line.h"

#include <limits>
#include <set>
#include <utility>

#include "base/numbers.h"
#include "base/paths.h"
#include "platform/files.h"

namespace Lark {

std::string_view SkipProgramPath(std::string_view commandLine) {
    const size_t pathEnd = commandLine.starts_with('"') ? commandLine.find('"', 1) : 0;
    const size_t space = commandLine.find(' ', pathEnd);
    return space == std::string_view::npos ? std::string_view() : commandLine.substr(space + 1);
}

std::vector<CommandLineSwitch> SplitSwitches(std::string_view arguments) {
    std::vector<CommandLineSwitch> switches;
    CommandLineSwitch current;
    bool inQuotes = false;
    bool inValue = false;
    const auto endSwitch = [&] {
        if (current.name.empty()) return;
        switches.push_back(std::exchange(current, {}));
        inValue = false;
    };

    for (const char character : arguments) {
        if (character == '"') {
            inQuotes = !inQuotes;
            if (!inQuotes) endSwitch();
        } else if (character == ' ' && !inQuotes) {
            endSwitch();
        } else if (character == '=') {
            inValue = true;
        } else {
            (inValue ? current.value : current.name) += character;
        }
    }
    endSwitch();
    return switches;
}

std::string NumberedDemoPath(const std::string& prefix, int number) {
    return GetAppDataFolder() + prefix + std::to_string(number) + ".dmo";
}

int GetNextDemoNumber(const std::string& prefix, int keep, bool deleteOldest) {
    std::set<int> numbers;
    for (const std::string& path : ListFilesByExtension(GetAppDataFolder(), "dmo")) {
        const std::string name = GetFileBaseName(path);
        int number = 0;
        const bool numbered = name.starts_with(prefix) && StringToInt(name.substr(prefix.size()), number);
        if (numbered && number < std::numeric_limits<int>::max()) numbers.insert(number);
    }
    if (numbers.empty()) return 0;
    if (deleteOldest && std::ssize(numbers) >= keep)
        platform::RemoveFile(NumberedDemoPath(prefix, *numbers.begin()));
    return *numbers.rbegin();
}

}  // namespace Lark
