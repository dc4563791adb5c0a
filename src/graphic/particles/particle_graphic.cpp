#include "graphic/particles/particle_graphic.h"

#include <cmath>

#include "graphic/geometry_helpers.h"

void graphic::ParticleGraphic::Update(float seconds) {
    wrapper->Update(seconds);
    UpdateEffectors(seconds);
}

void CirclingParticles::Attach(std::unique_ptr<ParticlesWrapper> newWrapper, bool circle,
                               Lark::PointF around) {
    wrapper = std::move(newWrapper);
    circling = circle;
    center = around;
    time = 0;
    if (!wrapper) return;
    wrapper->Restart();
    wrapper->SetPosition(center);
    Update(0);
}

void CirclingParticles::Update(float seconds) {
    constexpr float kRadius = 45;
    constexpr float kRadiansPerSecond = 1.2f * kPi;
    if (wrapper && wrapper->IsFinished()) wrapper.reset();
    if (!wrapper) return;
    if (circling) {
        time += seconds;
        const float angle = kRadiansPerSecond * time;
        wrapper->SetPosition(center + Lark::PointF{std::cos(angle), std::sin(angle)} * kRadius);
    }
    wrapper->Update(seconds);
}

void CirclingParticles::Draw(Lark::Graphics* g) const {
    if (wrapper) wrapper->Draw(g);
}
