// Gives the live constants the values that their source files hold now.
#pragma once

namespace Lark {

/// True when a source file is newer than at the last call, or than the program. Otherwise, and for an
/// error, a message box tells why not.
bool ReparseModVals();

}  // namespace Lark
