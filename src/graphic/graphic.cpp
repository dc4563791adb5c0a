#include "graphic/graphic.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "display/transform.h"
#include "graphic/geometry_helpers.h"
#include "services/time_step.h"

namespace graphic {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kNoticeable = 0.0001f;

}  // namespace

Lark::PointF Graphic::HalfScaledSize() const {
    return {static_cast<float>(GetWidth()) * scale.x * 0.5f,
            static_cast<float>(GetHeight()) * scale.y * 0.5f};
}

void Graphic::UpdateTopLeft() {
    topLeft = center - HalfScaledSize();
}

void Graphic::SetPosition(Lark::PointF newCenter) {
    center = newCenter;
    UpdateTopLeft();
}

void Graphic::SetTopLeft(Lark::PointF corner) {
    topLeft = corner;
    center = corner + HalfScaledSize();
}

void Graphic::SetScale(float factor) {
    SetScaleX(factor);
    SetScaleY(factor);
}

void Graphic::SetScaleX(float factor) {
    scale.x = factor;
    UpdateTopLeft();
}

void Graphic::SetScaleY(float factor) {
    scale.y = factor;
    UpdateTopLeft();
}

void Graphic::SetRotation(float radians) {
    rotation = std::fmod(radians, kFullTurn);
    if (rotation < 0) rotation += kFullTurn;
    if (!(rotation < kFullTurn)) rotation = 0;
}

void Graphic::SetPivot(Lark::PointF point) {
    pivot = Lark::ToPointF({GetWidth(), GetHeight()}) * 0.5f - point;
}

void Graphic::CopyPlacementFrom(const Graphic& other) {
    SetTopLeft(other.GetDrawPosition());
    SetRotation(other.rotation);
    center = other.GetCenterWithOffset();
    color.alpha = other.color.alpha;
    scale = other.scale;
    UpdateTopLeft();
}

void Graphic::MoveStateTo(Graphic& other) {
    other.Graphic::operator=(*this);
    effectors.clear();
    for (const auto& effector : other.effectors) effector->Retarget(&other);
}

Lark::Rect Graphic::GetScreenRect() const {
    const Lark::PointF corner = GetDrawPosition();
    return {corner.x, corner.y, static_cast<float>(GetWidth()) * scale.x,
            static_cast<float>(GetHeight()) * scale.y};
}

bool Graphic::IsScaled() const {
    return !(std::abs(scale.x - 1) < kNoticeable && std::abs(scale.y - 1) < kNoticeable);
}

bool Graphic::IsTransformed() const {
    return IsScaled() || std::abs(rotation) >= kNoticeable;
}

Lark::Transform2D Graphic::BuildTransform() const {
    return BuildTransformShifted({});
}

Lark::Transform2D Graphic::BuildTransformShifted(Lark::PointF shift) const {
    const Lark::PointF place = GetCenterWithOffset() - pivot;
    Lark::Transform2D transform;
    transform.Translate(pivot.x + shift.x, pivot.y + shift.y);
    transform.Scale(scale.x, scale.y);
    transform.RotateRadians(rotation);
    transform.Translate(place.x, place.y);
    return transform;
}

void Graphic::SetText(std::u16string_view text) {
    SetText(Lark::WideToUtf8(text));
}

void Graphic::AddEffector(const EffectorHandle& effector) {
    effector->SetTarget(this);
    effectors.push_back(effector);
    effector->Apply();
}

void Graphic::SetEffector(const EffectorHandle& effector) {
    // The copy is needed: the handle may be an entry of the list that is cleared.
    const EffectorHandle kept = effector;  // NOLINT(performance-unnecessary-copy-initialization)
    ClearEffectors();
    AddEffector(kept);
}

void Graphic::RemoveEffector(const EffectorHandle& effector) {
    const auto found = std::ranges::find(effectors, effector);
    if (found != effectors.end()) effectors.erase(found);
}

void Graphic::UpdateEffectors(float seconds) {
    // An effector's hooks may change the list, so it is walked by index.
    for (size_t index = 0, count = effectors.size(); index < std::min(count, effectors.size()); ++index) {
        const EffectorHandle effector = effectors[index];
        effector->Update(seconds);
    }
    std::erase_if(effectors, [](const EffectorHandle& effector) { return effector->IsFinished(); });
}

bool Graphic::AreEffectorsDone() const {
    return std::ranges::all_of(effectors, [](const EffectorHandle& effector) { return effector->IsDone(); });
}

void Graphic::FinishEffectors() {
    for (int step = 0; step < kMostStepsToFinish && !AreEffectorsDone(); ++step) UpdateEffectors(kTimeStep);
    std::erase_if(effectors, [](const EffectorHandle& effector) { return !effector->IsDone(); });
}

}  // namespace graphic
