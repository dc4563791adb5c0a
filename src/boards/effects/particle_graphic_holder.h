// A picture, and the particle systems that follow its centre.
#pragma once

#include <memory>
#include <utility>

#include "graphic/graphic.h"
#include "graphic/particles/particle_lists.h"

namespace graphic {

struct ParticleGraphicHolder {
    /// The system starts afresh.
    void AddParticles(std::unique_ptr<ParticlesWrapper> system) {
        system->SetPosition(picture->GetCenterWithOffset());
        system->Restart();
        particles.push_back(std::move(system));
    }
    void UpdateParticles(float seconds) {
        particles.MoveAllTo(picture->GetCenterWithOffset());
        particles.UpdateAll(seconds);
    }
    void Draw(Lark::Graphics* g) const {
        picture->Draw(g);
        particles.DrawAll(g);
    }

    std::unique_ptr<Graphic> picture;
    TParticlesWrapperVector particles;
};

}  // namespace graphic
