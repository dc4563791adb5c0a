// Ownership of SDL's objects.
#pragma once

#include <memory>

namespace platform {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class Object, auto Destroy>
using SdlHandle = std::unique_ptr<Object, SdlDeleter<Destroy>>;

}  // namespace platform
