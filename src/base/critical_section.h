// The lock of the framework and the game.
#pragma once

#include <mutex>

namespace Lark {

/// A thread that holds it may take it again. Hold it with `std::scoped_lock lock(section);`.
using CriticalSection = std::recursive_mutex;

}  // namespace Lark
