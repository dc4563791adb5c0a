// The seer's ring, which leaves its place to mark a cabinet and comes back.
#pragma once

#include "graphic/particles/particles_wrapper.h"

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

/// It is two layers of the scene: a big one at rest and a small one in flight. Without both it never flies.
class FlyingRing {
public:
    FlyingRing() = default;
    FlyingRing(const SimpleXmlNode& node, const ispy::Level& scene);

    [[nodiscard]] bool CanFly() const { return big.layer && small.layer; }
    void FlyTo(Lark::PointF target);
    void FlyBack();
    [[nodiscard]] bool HasLanded() const;

    /// These two are for its sparks; the scene runs the layers.
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    struct Look {
        ispy::Layer* layer = nullptr;
        ParticlesWrapper sparks;
    };

    Look big;
    Look small;
    float flightTime = 0;
};
