#include "display/image_host.h"

#include <atomic>

namespace Lark {
namespace {

std::atomic<ImageHost*> currentHost = nullptr;

}  // namespace

ImageHost* ImageHost::Current() {
    return currentHost;
}

void ImageHost::SetCurrent(ImageHost* host) {
    currentHost = host;
}

ImageHost::~ImageHost() {
    ImageHost* self = this;
    currentHost.compare_exchange_strong(self, nullptr);
}

}  // namespace Lark
