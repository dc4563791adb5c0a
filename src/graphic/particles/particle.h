// One particle: how it is born, moves, changes colour, bounces and is drawn.
#pragma once

#include "graphic/particles/emitter_settings.h"

/// `origin` is the place on the screen from which its position is measured.
struct Particle {
    /// The order in which it draws its random numbers is part of the picture.
    static Particle Spawn(const EmitterSettings& emitter, Lark::PointF systemPosition);

    /// False when it has died.
    bool Update(float seconds, const EmitterSettings& emitter, Lark::PointF origin,
                Lark::PointF systemPosition);
    void Draw(const EmitterSettings& emitter, Lark::PointF origin, ParticleSystemAPI& host);

    float life = 0;
    float age = 0;
    Lark::PointF position;
    float size = 0;
    float sizeRate = 0;
    float frame = 0;
    ParticleColor color{};
    Lark::PointF direction;
    float speed = 0;
    float acceleration = 0;
    float rotation = 0;
    float fallSpeed = 0;
    Lark::PointF bounceVelocity;

private:
    void ChangeLook(float seconds, const EmitterSettings& emitter);
    void Move(float seconds, const EmitterSettings& emitter);
    bool Collide(float seconds, const EmitterSettings& emitter, Lark::PointF before, Lark::PointF shift);
};
