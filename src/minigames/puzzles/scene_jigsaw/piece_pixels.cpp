#include "minigames/puzzles/scene_jigsaw/piece_pixels.h"

#include <algorithm>

#include "display/memory_image.h"
#include "display/software/texel_view.h"

using Lark::Point;
using Lark::Rect;

namespace {

constexpr uint32_t kLeastPrintedAlpha = 11;

bool IsOutlinePixel(const Lark::TexelView& picture, int x, int y) {
    const Rect bounds = picture.Bounds();
    const auto isOpaque = [&picture](int column, int row) { return picture.At(column, row) >> 24 != 0; };
    const bool opaque = isOpaque(x, y);
    if (!Rect(1, 1, bounds.width - 2, bounds.height - 2).Contains(x, y)) return opaque;
    return isOpaque(x - 1, y) != opaque || isOpaque(x + 1, y) != opaque || isOpaque(x, y - 1) != opaque ||
           isOpaque(x, y + 1) != opaque;
}

}  // namespace

PieceMask PieceMask::MovedBy(Point distance) const {
    PieceMask moved = *this;
    moved.rect = rect.Translated(distance.x, distance.y);
    return moved;
}

PieceMask BuildPieceOutline(Lark::MemoryImage& picture) {
    const Lark::TexelView texels = picture.GetTexels();
    const Rect bounds = texels.Bounds();
    PieceMask outline({-1, -1, bounds.width + 2, bounds.height + 2});
    for (int y = 0; y < bounds.height; ++y) {
        for (int x = 0; x < bounds.width; ++x) {
            if (!IsOutlinePixel(texels, x, y)) continue;
            for (const Point back : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                outline.Set(x - back.x, y - back.y);
        }
    }
    return outline;
}

PieceMask BuildSeamMask(const PieceMask& held, std::span<const PieceMask> joined) {
    PieceMask seam(held.rect);
    for (const PieceMask& other : joined) {
        const Rect shared = held.rect.Intersection(other.rect);
        for (int y = shared.y; y < shared.Bottom(); ++y) {
            for (int x = shared.x; x < shared.Right(); ++x) {
                if (held.IsSet(x, y) && other.IsSet(x, y)) seam.Set(x, y);
            }
        }
    }
    return seam;
}

uint32_t BlendPixelOver(uint32_t source, uint32_t destination) {
    const uint32_t sourceAlpha = source >> 24;
    if (sourceAlpha == 0) return destination;
    const uint32_t alpha = (destination >> 24) + (255 - (destination >> 24)) * sourceAlpha / 255;
    const uint32_t share = sourceAlpha * 255 / alpha;
    uint32_t blended = alpha << 24;
    for (const int shift : {16, 8, 0}) {
        blended |= (share * (source >> shift & 0xFF) + (256 - share) * (destination >> shift & 0xFF)) / 256
                   << shift;
    }
    return blended;
}

void OverlayTextOnPiece(Lark::MemoryImage& canvas, Lark::MemoryImage& picture, Point position) {
    const Lark::TexelView text = canvas.GetTexels();
    const Rect covered = text.Bounds().Translated(-position.x, -position.y).Intersection(picture.GetRect());
    uint32_t* pixels = picture.GetBits();
    for (int y = covered.y; y < covered.Bottom(); ++y) {
        for (int x = covered.x; x < covered.Right(); ++x) {
            uint32_t& pixel = pixels[y * picture.width + x];
            if (pixel >> 24 < kLeastPrintedAlpha) continue;
            pixel = BlendPixelOver(text.At(position.x + x, position.y + y), pixel);
        }
    }
    picture.MarkBitsChanged();
}
