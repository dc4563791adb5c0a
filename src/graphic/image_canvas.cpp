#include "graphic/image_canvas.h"

#include <algorithm>

namespace {

refs::counted_handle<Lark::MemoryImage> MakeClearImage(int width, int height) {
    // Sizes come from data files, and no screen could show more than this.
    constexpr int kLargestSide = 8192;
    auto image = refs::make_counted<Lark::MemoryImage>();
    image->Create(std::clamp(width, 1, kLargestSide), std::clamp(height, 1, kLargestSide));
    return image;
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height)
    : image(MakeClearImage(width, height)), graphics(image.get()) {}
