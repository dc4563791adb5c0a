// Drawing lots from a pool.
#pragma once

#include <vector>

#include "base/random.h"

/// Removes one element, and keeps the order of the others. The pool must not be empty.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    const auto place = pool.begin() + Lark::GameRandBelow(static_cast<int>(pool.size()));
    const T taken = *place;
    pool.erase(place);
    return taken;
}
