#include "ispy/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ispy {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace ispy
