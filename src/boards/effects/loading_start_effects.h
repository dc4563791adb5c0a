// A swirl of particles over a fade, for the passage between two levels. It is idle and unseen until started.
#pragma once

#include <memory>

#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"

class LoadingStartEffects {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void OnLoadingEffectsDone() = 0;
    };
    enum class Era { Old, Modern };

    /// Reads "interface/loading_effects.xml".
    explicit LoadingStartEffects(Handler& handler);

    /// The handler is told, once, when the particles stop emitting.
    void Start(Era era);
    [[nodiscard]] bool IsRunning() const { return active != nullptr; }

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    Handler* handler;
    std::unique_ptr<ParticlesAutoStopWrapper> oldParticles;
    std::unique_ptr<ParticlesAutoStopWrapper> modernParticles;
    ParticlesWrapper* active = nullptr;
    graphic::FillRectGraphic fade;
};
