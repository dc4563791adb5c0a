// The words that the program was started with.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// The program's own name comes first.
std::vector<std::string> ProgramArguments();

}  // namespace platform
