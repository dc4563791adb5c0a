// One parrot's flight to its new perch: after a random wait it fades into a trail of sparks, and out of it.
#pragma once

#include "display/geometry.h"

class ParticlesWrapper;
namespace graphic {
class Graphic;
}

class ParrotMove {
public:
    /// Both are borrowed. After the `last` flight the parrot stays unseen.
    ParrotMove(graphic::Graphic& picture, ParticlesWrapper& trail, Lark::PointF from, Lark::PointF to,
               bool last);

    /// False once the parrot has landed and its trail has died away.
    bool Update(float seconds);
    [[nodiscard]] ParticlesWrapper& GetTrail() const { return *trail; }

private:
    graphic::Graphic* picture;
    ParticlesWrapper* trail;
    Lark::PointF from;
    Lark::PointF to;
    float elapsed;  ///< Negative during the wait.
};
