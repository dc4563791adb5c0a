// The effects that put one effector on their layer's picture: rotate, move, scale, alpha and sound.
#pragma once

#include <optional>

#include "graphic/effectors.h"
#include "ispy/effects/effect.h"

namespace ispy {

/// The picture advances the effector and drops it at its end; the effect is in no layer's list.
class EffectorEffectBase : public Effect {
public:
    using Effect::Effect;
    ~EffectorEffectBase() override;

    /// Does nothing while it is running. The sound is played only if the window opens at once.
    void Start() override;
    void Update(float seconds) override;
    void Stop() override;
    void Finish() override;
    [[nodiscard]] bool IsFinished() const override { return !effector || effector->IsFinished(); }

protected:
    /// Fills in what depends on how the picture is when the effect starts.
    virtual void PrepareEffector(const graphic::Graphic& /*picture*/) {}

    graphic::EffectorHandle effector;  ///< Empty until the effect is loaded.

private:
    [[nodiscard]] bool IsRunning() const;
    void Detach();
};

/// Knows the kind of its effector.
template <class Kind>
class EffectorEffect : public EffectorEffectBase {
public:
    using EffectorEffectBase::EffectorEffectBase;

protected:
    /// It does nothing until the effect is started.
    void MakeEffector(const auto&... arguments) {
        effector = refs::make_counted<Kind>(arguments...);
        effector->active = false;
    }
    [[nodiscard]] Kind& GetEffector() const { return static_cast<Kind&>(*effector); }
};

/// Turns by less than a full turn. It goes the way of "delta", or else of "speed", or else the way that does
/// not pass 180 degrees.
class RotateEffect : public EffectorEffect<graphic::RotateEffector> {
public:
    using EffectorEffect::EffectorEffect;
    void Load(const SimpleXmlNode& node) override;

private:
    void PrepareEffector(const graphic::Graphic& picture) override;

    // In radians.
    std::optional<float> from;  ///< Without it, the picture's own angle.
    float to = 0;
    std::optional<float> delta;  ///< Stands in for `to`.
    float speed = 0;             ///< Unless it is 0, it decides when the window ends.
};

/// Both ends are measured from where the picture is drawn when the effect starts.
class MoveEffect : public EffectorEffect<graphic::MoveEffector> {
public:
    using EffectorEffect::EffectorEffect;
    void Load(const SimpleXmlNode& node) override;

private:
    void PrepareEffector(const graphic::Graphic& picture) override;

    Lark::PointF from;
    Lark::PointF to;
};

class ScaleEffect : public EffectorEffect<graphic::ScaleAdvEffector> {
public:
    using EffectorEffect::EffectorEffect;
    void Load(const SimpleXmlNode& node) override;
};

/// Without "dst" or "delta" it fades the picture out.
class AlphaEffect : public EffectorEffect<graphic::AlphaEffector> {
public:
    using EffectorEffect::EffectorEffect;
    void Load(const SimpleXmlNode& node) override;

private:
    void PrepareEffector(const graphic::Graphic& picture) override;

    bool startsFromPicture = false;
    int delta = 0;
};

/// Plays its sound when its window opens, not when it is started.
class SoundEffect : public EffectorEffect<graphic::SoundEffector> {
public:
    using EffectorEffect::EffectorEffect;
    void Load(const SimpleXmlNode& node) override;
};

}  // namespace ispy
