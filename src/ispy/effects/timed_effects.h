// The effects that throw one of a layer's switches when their time has come.
#pragma once

#include <optional>

#include "ispy/effects/effect.h"

namespace graphic {
class AnimatedImageGraphic;
}

namespace ispy {

/// Lets the frames of an animated layer play from one moment to another.
class AnimateEffect : public Effect {
public:
    using Effect::Effect;

    void Load(const SimpleXmlNode& node) override;
    /// Rewinds an animation that plays only once.
    void Start() override;
    void Update(float seconds) override;
    void Stop() override { elapsed = 0; }
    [[nodiscard]] bool IsFinished() const override { return !stopTime || *stopTime < elapsed; }

private:
    /// Null when the layer is missing or not animated.
    [[nodiscard]] graphic::AnimatedImageGraphic* GetAnimation() const;

    float playTime = 0;
    std::optional<float> stopTime;
    float elapsed = 0;
};

/// Shows or hides its layer after a delay.
class VisibilityEffect : public Effect {
public:
    using Effect::Effect;

    void Load(const SimpleXmlNode& node) override;
    void Start() override;
    void Update(float seconds) override;
    void Stop() override { elapsed = 0; }
    [[nodiscard]] bool IsFinished() const override { return time <= elapsed; }
    [[nodiscard]] bool RunsWhileHidden() const override { return true; }

private:
    bool visible = false;
    float time = 0;
    float elapsed = 0;
};

}  // namespace ispy
