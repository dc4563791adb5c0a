#include "graphic/effectors.h"

#include "base/random.h"
#include "graphic/geometry_helpers.h"
#include "graphic/graphic.h"
#include "services/game_services.h"

namespace graphic {

float LinearEffector::GetValue() const {
    return Lerp(from, to, GetLinearProgress());
}

void AlphaEffector::Step() {
    target->SetAlpha(Lark::Trunc(GetValue()));
}

void ScaleEffector::Step() {
    target->SetScale(GetValue());
}

void MegaScaleEffector::Update(float seconds) {
    elapsed += forward ? seconds : -seconds;
    if (forward && elapsed > window.end) {
        elapsed = window.end - (elapsed - window.end);
        forward = false;
    } else if (!forward && elapsed < 0) {
        elapsed = -elapsed;
        forward = true;
    }
    Apply();
}

void RotateEffector::Step() {
    target->SetRotation(GetValue());
}

Lark::PointF PointEffector::GetCurrentPosition() const {
    return LerpPoint(from, to, GetProgress());
}

void MoveEffector::Step() {
    target->SetPosition(GetCurrentPosition());
}

void RelativeMoveEffector::SetTarget(Graphic* graphic) {
    MoveEffector::SetTarget(graphic);
    from = graphic->center + relativeFrom;
    to = graphic->center + relativeTo;
}

void ArcMoveVerticalEffector::Step() {
    const float progress = GetProgress();
    const float x = progress < 0.5f ? Lerp(from.x, apexX, modifiers::SinDiminish().Apply(2 * progress))
                                    : Lerp(apexX, to.x, modifiers::SinExpand().Apply(2 * (progress - 0.5f)));
    target->SetPosition({x, Lerp(from.y, to.y, progress)});
}

void OffsetEffector::Step() {
    target->SetOffset(GetCurrentPosition());
}

void ScaleAdvEffector::Step() {
    const Lark::PointF scale = GetCurrentPosition();
    target->SetScaleX(scale.x);
    target->SetScaleY(scale.y);
}

void ColorizeEffector::Step() {
    target->SetColor(LerpColor(from, to, GetProgress()));
}

float FloatEffector::GetLegDuration() const {
    return Distance(legOrigin, legTarget) / speed;
}

void FloatEffector::Step() {
    if (speed <= 0) {
        target->SetOffset({});
        return;
    }
    if (GetLegDuration() <= elapsed - legStart) {
        legOrigin = legTarget;
        legStart = elapsed;
        legTarget = Lark::ToPointF({box.x, box.y}) +
                    Lark::ToPointF({Lark::GameRandBelow(box.width), Lark::GameRandBelow(box.height)});
    }
    target->SetOffset(
        LerpPoint(legOrigin, legTarget, FloatRange{0, GetLegDuration()}.Fraction(elapsed - legStart)));
}

void AnimationEffector::OnStart() {
    target->SetAnimationSpeed(framesPerSecond);
    target->PlayAnimation();
}

void AnimationEffector::OnFinish() {
    target->StopAnimation();
}

void SoundEffector::OnStart() {
    GameServices::Instance().PlaySound(sound);
}

}  // namespace graphic
