// Every live memory image, so that their caches can follow the display.
#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "base/critical_section.h"

namespace Lark {

class MemoryImage;

class ImageRegistry {
public:
    /// The display lock, for as long as there is a display. Without it only one thread may make images.
    void GuardWith(CriticalSection* displayLock) { lock = displayLock; }

    /// Keeps the other threads away from the registry and from the display.
    [[nodiscard]] std::unique_lock<CriticalSection> Lock();

    void Add(MemoryImage* image);
    void Remove(MemoryImage* image);
    /// Holds the lock throughout.
    void ForEach(const std::function<void(MemoryImage&)>& visit);

private:
    CriticalSection* lock = nullptr;
    std::set<MemoryImage*> images;
};

}  // namespace Lark
