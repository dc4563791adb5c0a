// The part of a crash report that tells what happened and where.
#pragma once

#include <string>
#include <string_view>

#include "platform/fault.h"

namespace Lark {

enum class SymbolNames {
    Decorated,  ///< Needs no heap, which the crash may have ruined.
    Readable,
};

/// The fault, the stack trace and the registers. The text lasts until the next call.
std::string_view DescribeFault(const platform::Fault& fault, SymbolNames names);

std::string TitleOfFault(const platform::Fault& fault);

}  // namespace Lark
