// The effectors that fade, scale, turn, move and tint a graphic, or start its animation or a sound.
#pragma once

#include <string>
#include <utility>

#include "display/color.h"
#include "display/geometry.h"
#include "graphic/effector.h"

namespace graphic {

/// Changes one number of its target at an even pace.
class LinearEffector : public Effector {
public:
    LinearEffector(TimeWindow window, float from, float to) : Effector(window), from(from), to(to) {}

    float from;
    float to;

protected:
    [[nodiscard]] float GetValue() const;
};

class AlphaEffector : public Cloneable<AlphaEffector, LinearEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

class ScaleEffector : public Cloneable<ScaleEffector, LinearEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

/// Swings between two scales for ever.
class MegaScaleEffector : public Cloneable<MegaScaleEffector, ScaleEffector> {
public:
    MegaScaleEffector(float from, float to, float halfPeriod) : Cloneable({0, halfPeriod, true}, from, to) {}
    void Update(float seconds) override;

private:
    bool forward = true;
};

/// Angles are in radians.
class RotateEffector : public Cloneable<RotateEffector, LinearEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

/// Changes one pair of numbers of its target, perhaps eased.
class PointEffector : public EffectorWithTimeModifier {
public:
    PointEffector(TimeWindow window, Lark::PointF from, Lark::PointF to, ModifierHandle modifier = {})
        : EffectorWithTimeModifier(window, std::move(modifier)), from(from), to(to) {}

    [[nodiscard]] Lark::PointF GetCurrentPosition() const;

    Lark::PointF from;
    Lark::PointF to;
};

/// Moves the centre.
class MoveEffector : public Cloneable<MoveEffector, PointEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

/// Its ends are measured from where the target's centre is when it is attached.
class RelativeMoveEffector : public Cloneable<RelativeMoveEffector, MoveEffector> {
public:
    RelativeMoveEffector(TimeWindow window, ModifierHandle modifier, Lark::PointF from, Lark::PointF to)
        : Cloneable(window, from, to, std::move(modifier)), relativeFrom(from), relativeTo(to) {}
    void SetTarget(Graphic* graphic) override;

private:
    Lark::PointF relativeFrom;
    Lark::PointF relativeTo;
};

/// Moves evenly up or down while it swings out to `apexX` and back.
class ArcMoveVerticalEffector : public Cloneable<ArcMoveVerticalEffector, PointEffector> {
public:
    ArcMoveVerticalEffector(TimeWindow window, Lark::PointF from, Lark::PointF to, float apexX,
                            ModifierHandle modifier = {})
        : Cloneable(window, from, to, std::move(modifier)), apexX(apexX) {}

protected:
    void Step() override;

private:
    float apexX;
};

class OffsetEffector : public Cloneable<OffsetEffector, PointEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

/// Scales the two axes apart: `from` and `to` each hold a scale for x and one for y.
class ScaleAdvEffector : public Cloneable<ScaleAdvEffector, PointEffector> {
public:
    using Cloneable::Cloneable;

protected:
    void Step() override;
};

class ColorizeEffector : public Cloneable<ColorizeEffector, EffectorWithTimeModifier> {
public:
    ColorizeEffector(TimeWindow window, const Lark::Color& from, const Lark::Color& to,
                     ModifierHandle modifier = {})
        : Cloneable(window, std::move(modifier)), from(from), to(to) {}

    Lark::Color from;
    Lark::Color to;

protected:
    void Step() override;
};

/// Lets the draw offset drift from one random point of a box to the next, at `speed` pixels a second.
class FloatEffector : public Cloneable<FloatEffector> {
public:
    FloatEffector(TimeWindow window, const Lark::Rect& box, float speed)
        : Cloneable(window), box(box), speed(speed) {}

protected:
    void Step() override;

private:
    [[nodiscard]] float GetLegDuration() const;

    Lark::Rect box;
    float speed;
    Lark::PointF legOrigin;
    Lark::PointF legTarget;
    float legStart = 0;
};

/// Plays the target's frames while its window is open.
class AnimationEffector : public Cloneable<AnimationEffector> {
public:
    AnimationEffector(TimeWindow window, float framesPerSecond)
        : Cloneable(window), framesPerSecond(framesPerSecond) {}

protected:
    void OnStart() override;
    void OnFinish() override;

private:
    float framesPerSecond;
};

/// Plays a sound when its window opens.
class SoundEffector : public Cloneable<SoundEffector> {
public:
    SoundEffector(TimeWindow window, std::string sound) : Cloneable(window), sound(std::move(sound)) {}

protected:
    void OnStart() override;

private:
    std::string sound;
};

}  // namespace graphic
