// A finish effect that is made of a scene's effects.
#pragma once

#include "hidden_object_boards/finish_effect.h"
#include "ispy/effects/effect.h"

namespace ispy {
class Level;
}

/// The scene steps the effects, but this draws them, so that they can show without the scene.
class ISpyBasedFinishEffect : public FinishEffect {
public:
    /// Reads "stop" and the element's effects. It must go before the scene does.
    void Load(ispy::Level& scene, const SimpleXmlNode& node);
    void Start();

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    /// When all its effects have ended or, with a stop time, at the latest after that.
    [[nodiscard]] bool IsDone() const override { return state == State::Done; }

private:
    enum class State { Idle, Running, Done };

    ispy::EffectList effects;
    State state = State::Idle;
    float elapsed = 0;
    float stopTime = 0;
};
