// A number of the statistics dialog, which counts up to its value and pulses.
#pragma once

#include "graphic/particles/particles_wrapper.h"
#include "graphic/text_graphic.h"
#include "services/game_look.h"

class InterfaceNumber {
public:
    InterfaceNumber(const FontStyle& style, Lark::PointF center,
                    const ParticlesAutoStopWrapper& burstTemplate);

    void SetValue(int value);
    /// Swells and shrinks again.
    void Pulse();
    /// Drops in from three times its size, in a burst of particles.
    void PulseGraphic();

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    graphic::ScaledImageText text;
    ParticlesAutoStopWrapper burst;
};
