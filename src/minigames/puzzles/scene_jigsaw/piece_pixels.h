// What the scene jigsaw does to the pixels of its pieces: their outlines, their seams, and the text across
// them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/geometry.h"

namespace Lark {
class MemoryImage;
}

/// A raster of bytes that are 0 or 255, with its place.
struct PieceMask {
    explicit PieceMask(const Lark::Rect& rect = {})
        : rect(rect), bytes(static_cast<size_t>(rect.width) * rect.height) {}

    /// False outside the raster.
    [[nodiscard]] bool IsSet(int x, int y) const { return rect.Contains(x, y) && bytes[IndexOf(x, y)] != 0; }
    void Set(int x, int y) { bytes[IndexOf(x, y)] = 255; }
    [[nodiscard]] PieceMask MovedBy(Lark::Point distance) const;

    Lark::Rect rect;
    std::vector<uint8_t> bytes;

private:
    [[nodiscard]] size_t IndexOf(int x, int y) const {
        return static_cast<size_t>(y - rect.y) * rect.width + (x - rect.x);
    }
};

/// A line along the edge of the picture's shape, thick enough to overlap that of a neighbour. Its coordinates
/// are measured from the picture's corner.
PieceMask BuildPieceOutline(Lark::MemoryImage& picture);
/// Where the outline of the held piece meets one of the others.
PieceMask BuildSeamMask(const PieceMask& held, std::span<const PieceMask> joined);

/// Both are 0xAARRGGBB.
uint32_t BlendPixelOver(uint32_t source, uint32_t destination);
/// Prints what the canvas shows at the piece's place onto the piece, sparing its clear surroundings.
void OverlayTextOnPiece(Lark::MemoryImage& canvas, Lark::MemoryImage& picture, Lark::Point position);
