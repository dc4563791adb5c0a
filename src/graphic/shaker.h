// Pictures that sway about a pivot with an uneven rhythm: hanging signs, plants, lamps.
#pragma once

#include <vector>

#include "display/geometry.h"
#include "services/game_look.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

class Shaker {
public:
    Shaker(bool commit, const SimpleXmlNode& node, Lark::PointF offset);

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    ImageHandle picture;
    Lark::PointF position;  ///< Of the pivot point.
    Lark::PointF toCenter;  ///< From the pivot point.
    float amplitude;        ///< In half turns.
    float randomness;
    float speed;  ///< Of the phase, in radians a second.
    float phase = 0;
    float speedJitter = 0;
};

/// One shaker for each `Shaker` child of an element.
class ShakerList {
public:
    ShakerList() = default;
    ShakerList(bool commit, const SimpleXmlNode& node, Lark::PointF offset = {});

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    std::vector<Shaker> shakers;
};
