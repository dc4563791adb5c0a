// Write access to a memory image's pixels for the length of one drawing operation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/memory_image.h"

namespace Lark {

/// Marks the image's pixels as changed when it goes. Open it before reading a source: if the source is
/// the same image, opening may change its form.
class Canvas {
public:
    explicit Canvas(MemoryImage& image) : image(image), bits(image.GetBits()) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        if (bits) image.MarkBitsChanged();
    }

    /// What may be written: empty when the pixels cannot be had.
    [[nodiscard]] Rect Bounds() const { return bits ? image.GetRect() : Rect(); }
    [[nodiscard]] uint32_t* At(int x, int y) const {
        return bits + static_cast<ptrdiff_t>(y) * image.width + x;
    }

private:
    MemoryImage& image;
    uint32_t* bits;
};

}  // namespace Lark
