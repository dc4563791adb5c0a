#include "shell/image_registry.h"

namespace Lark {

std::unique_lock<CriticalSection> ImageRegistry::Lock() {
    return lock ? std::unique_lock(*lock) : std::unique_lock<CriticalSection>();
}

void ImageRegistry::Add(MemoryImage* image) {
    const auto held = Lock();
    images.insert(image);
}

void ImageRegistry::Remove(MemoryImage* image) {
    const auto held = Lock();
    images.erase(image);
}

void ImageRegistry::ForEach(const std::function<void(MemoryImage&)>& visit) {
    const auto held = Lock();
    for (MemoryImage* image : images) visit(*image);
}

}  // namespace Lark
