// A layer of scenery that moves by itself and takes no clicks: particles, swaying and drifting pictures.
#pragma once

#include <memory>
#include <vector>

#include "graphic/shaker.h"
#include "ispy/layer.h"
#include "ispy/scroller.h"

namespace ispy {

class EffectLayer : public SpecLayer {
public:
    EffectLayer();
    ~EffectLayer() override;

    /// From an `Effect` element that names no layer.
    void Load(const SimpleXmlNode& node, Lark::PointF levelOffset) override;
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    void SetOffset(Lark::PointF offset) override;
    void Move(Lark::PointF distance) override;
    /// With `finish` no more particles are born; without it, the living ones vanish.
    void StopEffects(bool finish) override;
    [[nodiscard]] bool IsIdle() const override;
    [[nodiscard]] std::optional<HorizontalExtent> GetHorizontalExtent() const override;

private:
    /// Unlike the particles of other layers, these stay at the layer's position.
    std::unique_ptr<ParticlesWrapper> fixedParticles;
    ShakerList shakers;
    std::vector<Scroller> scrollers;
};

}  // namespace ispy
