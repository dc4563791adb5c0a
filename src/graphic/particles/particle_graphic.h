// Particle systems that travel: one that effectors can move, and one that circles a point.
#pragma once

#include <memory>
#include <utility>

#include "graphic/graphic.h"
#include "graphic/particles/particles_wrapper.h"

namespace graphic {

class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(std::unique_ptr<ParticlesWrapper> wrapper) : wrapper(std::move(wrapper)) {}
    ParticleGraphic(const ParticleGraphic& other) : ParticleGraphic(other.wrapper->Clone()) {}

    void Update(float seconds) override;
    void SetPosition(Lark::PointF position) override { wrapper->SetPosition(position); }
    void Draw(Lark::Graphics* g) override { wrapper->Draw(g); }

    std::unique_ptr<ParticlesWrapper> wrapper;
};

}  // namespace graphic

/// Lets go of its system once that has finished.
struct CirclingParticles {
    void Attach(std::unique_ptr<ParticlesWrapper> newWrapper, bool circle, Lark::PointF around);
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

    std::unique_ptr<ParticlesWrapper> wrapper;
    Lark::PointF center;
    float time = 0;
    bool circling = false;
};
