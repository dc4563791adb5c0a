#include "platform/arguments.h"

#include <fstream>

namespace platform {

std::vector<std::string> ProgramArguments() {
    std::ifstream file("/proc/self/cmdline");
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
    return arguments;
}

}  // namespace platform
