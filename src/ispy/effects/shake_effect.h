// Rocking a layer to and fro, like a bell or a hanging sign.
#pragma once

#include "ispy/effects/effector_effects.h"

namespace ispy {

/// It counts as endless, so that nothing ever waits for it.
class ShakeEffector : public graphic::Cloneable<ShakeEffector> {
public:
    /// The amplitude is in half turns, and the speed in radians of phase a second. The randomness is the
    /// share by which the speed may stray.
    ShakeEffector(float amplitude, float randomness, float speed);

    void Update(float seconds) override;
    [[nodiscard]] bool IsFinished() const override { return !active && maxTime < elapsed; }
    [[nodiscard]] bool EndsByItself() const { return maxTime > 0; }

    float maxTime = -1;  ///< By then it has died down. While this is negative it keeps its full amplitude.
    float rampUpTime = 0;
    graphic::ModifierHandle decay = graphic::Eased<graphic::modifiers::BaseModifier>();

protected:
    void Step() override;

private:
    [[nodiscard]] float GetCurrentAmplitude() const;

    float amplitude;
    float randomness;
    float speed;
    float phase = 0;
    float speedJitter = 0;
};

class ShakeEffect : public EffectorEffect<ShakeEffector> {
public:
    using EffectorEffect::EffectorEffect;

    void Load(const SimpleXmlNode& node) override;
    /// With "restart", a shake that has an end begins again even while it is running.
    void Start() override;
    /// A shake that has no end comes to rest upright.
    void Finish() override;

private:
    bool restart = false;
};

}  // namespace ispy
