// The glyph pieces of the text that is being drawn, sorted by their draw order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

#include "display/color.h"
#include "display/geometry.h"

namespace Lark {

class Graphics;
class Image;

/// Guards the program's one `GlyphQueue` and every use of the glyph pictures, which fonts share.
std::recursive_mutex& ImageFontLock();

struct GlyphDrawCommand {
    Image* image = nullptr;
    Point at;
    Rect source;
    std::optional<DrawMode> drawMode;  ///< None keeps the drawing context's.
    Color color;
    GlyphDrawCommand* next = nullptr;  ///< Of the same order.
};

/// A fixed pool with a list for each order, so that drawing neither allocates nor compares.
class GlyphQueue {
public:
    static constexpr size_t kCapacity = 4096;

    void Clear();
    [[nodiscard]] bool IsFull() const { return count == kCapacity; }
    /// The queue must not be full. Orders beyond -128 and 127 count as those.
    void Add(const GlyphDrawCommand& command, int64_t order);
    /// Lowest order first, and within one order as added. The context's state is left as it was.
    void Draw(Graphics& g) const;

private:
    static constexpr int kOrderCount = 256;

    struct Bucket {
        GlyphDrawCommand* first = nullptr;
        GlyphDrawCommand* last = nullptr;
    };

    std::array<GlyphDrawCommand, kCapacity> pool;
    size_t count = 0;
    std::array<Bucket, kOrderCount> buckets;
};

}  // namespace Lark
