// A picture that drifts without end, such as clouds or fog, alone or tiled across the screen.
#pragma once

#include <vector>

#include "display/geometry.h"
#include "services/game_look.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

namespace ispy {

/// The drift along x or y.
struct ScrollAxis {
    /// Orders the range, which on a cycling axis becomes the length of one tile.
    void Prepare(int newTileSize);
    /// Whatever passes one end of the range jumps to the other.
    void Advance(float seconds);
    /// Where the picture is to be drawn: once, or on a cycling axis as often as covers the screen.
    [[nodiscard]] std::vector<float> GetTilePositions(int screenSize) const;

    float position = 0;
    float speed = 0;  ///< In pixels a second.
    float from = 0;
    float to = 0;
    bool cycle = false;
    int tileSize = 0;
};

/// The drift along both axes.
struct ScrollMotion {
    /// Reads the speeds, the range and the cycling; the position becomes 0.
    void Load(const SimpleXmlNode& node);
    void Shift(Lark::PointF distance);
    void Prepare(Lark::Point tileSize);
    void Advance(float seconds);
    /// Top-left corners, row by row.
    [[nodiscard]] std::vector<Lark::PointF> GetTilePositions() const;

    ScrollAxis x;
    ScrollAxis y;
};

class Scroller {
public:
    /// From a `Scroller` element.
    Scroller(const SimpleXmlNode& node, Lark::PointF levelOffset);

    void Update(float seconds) { motion.Advance(seconds); }
    void Draw(Lark::Graphics* g) const;

private:
    ImageHandle image;
    ScrollMotion motion;
};

}  // namespace ispy
