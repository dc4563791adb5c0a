// Rubs a picture into sight, like wiping a misted glass: it raises the alpha of the pixels under a shape.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/refs.h"
#include "display/graphics.h"
#include "display/memory_image.h"

class AlphaBrush {
public:
    /// Only the alpha of these is read. Each may be null, and is clear beyond its edges.
    struct Masks {
        Lark::Image* shape = nullptr;
        Lark::Image* full = nullptr;   ///< The picture when it is uncovered.
        Lark::Image* start = nullptr;  ///< The picture at first.
    };

    /// `corner` is where the picture is on the screen, and `pointer` where the brush begins.
    AlphaBrush(Lark::MemoryImage& picture, const Masks& masks, Lark::Point corner, Lark::Point pointer);

    /// The brush follows, and rubs, only when the point is some way from where it last rubbed.
    void Move(Lark::Point point);
    /// A moment after a spot was rubbed it can be rubbed again.
    void Update(float seconds);
    void RevealAll();
    void Draw(Lark::Graphics* g) const;

    /// Of the pixels that have something to show; 1 when there are none.
    [[nodiscard]] float GetRevealedShare() const;
    [[nodiscard]] Lark::Point GetPlace() const { return lastPoint; }

private:
    void Apply(Lark::Point point);
    [[nodiscard]] bool IsRevealed(size_t pixel, int alpha) const;

    refs::counted_handle<Lark::MemoryImage> picture;
    Lark::Point corner;
    Lark::Point lastPoint;
    Lark::Point shapeSize;
    std::vector<uint8_t> shape;
    std::vector<uint8_t> fullAlpha;
    std::vector<uint8_t> coverage;  ///< How hard each pixel was rubbed just now.
    std::optional<float> dryingTime;
    int total = 0;
    int revealed = 0;
};
