// The names by which actions and effects appear in diagnostics.
#pragma once

#include <string>
#include <typeinfo>

namespace ispy {

/// As the source spells it, such as "ispy::TimerAction".
std::string ClassName(const std::type_info& type);

}  // namespace ispy
