// Particles that are drawn with a layer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "graphic/particles/particles_wrapper.h"
#include "ispy/effects/effect.h"

namespace ispy {

/// They are placed from the layer's centre or, with align="screen", from the screen's.
class ParticleEffect : public Effect {
public:
    /// The level's offset counts only for particles that are placed on the screen.
    ParticleEffect(Object* owner, Lark::PointF levelOffset) : Effect(owner), levelOffset(levelOffset) {}

    void Load(const SimpleXmlNode& node) override;
    /// Does nothing until the particles of the last start are gone.
    void Start() override;
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    void Stop() override;
    void Finish() override;
    [[nodiscard]] bool IsFinished() const override;

private:
    Lark::PointF levelOffset;
    std::string path;
    Lark::PointF offset;
    bool onScreen = false;
    float delay = 0;
    std::optional<float> lifetime;  ///< Without it they are emitted until the effect is stopped.

    std::unique_ptr<ParticlesWrapper> particles;  ///< Null until the first start.
    float elapsed = 0;
};

}  // namespace ispy
