// A picture to draw into, with its drawing context.
#pragma once

#include "base/refs.h"
#include "display/graphics.h"
#include "display/memory_image.h"

struct ImageCanvas {
    /// Transparent, and at least one pixel each way.
    ImageCanvas(int width, int height);

    refs::counted_handle<Lark::MemoryImage> image;
    Lark::Graphics graphics;
};
