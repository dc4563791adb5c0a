#include "ispy/effects/effector_effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "ispy/layer.h"
#include "services/time_step.h"

namespace ispy {
namespace {

using graphic::ReadPointAttribute;
using graphic::ReadTimeWindow;

constexpr float kFullTurn = 2 * kPi;
constexpr float kOpaque = 255;

/// Above minus half a turn, and up to half a turn.
float NormalizeAngle(float radians) {
    const float angle = std::remainder(radians, kFullTurn);
    return angle <= -kPi ? angle + kFullTurn : angle;
}

std::optional<float> ReadAngle(const SimpleXmlNode& node, std::string_view attribute) {
    if (!node.HasAttribute(attribute)) return {};
    return ToRadians(node.GetFloat(attribute));
}

/// Moves one end by a full turn, where the turn would not go the way that `way` points.
void AdjustDirection(graphic::RotateEffector& turn, float way) {
    if (way > 0 && turn.from > turn.to) turn.to += kFullTurn;
    if (way <= 0 && turn.from < turn.to) turn.from += kFullTurn;
}

}  // namespace

EffectorEffectBase::~EffectorEffectBase() {
    Detach();
}

void EffectorEffectBase::Start() {
    const Layer* layer = GetTargetLayer();
    if (!effector || IsRunning() || !layer) return;
    effector->elapsed = 0;
    effector->active = true;
    effector->started = false;
    PrepareEffector(*layer->picture);
    Detach();
    layer->picture->AddEffector(effector);
    if (effector->started) Effect::Start();
}

void EffectorEffectBase::Update(float seconds) {
    if (effector) effector->Update(seconds);
}

void EffectorEffectBase::Stop() {
    Detach();
    if (effector) effector->active = false;
}

void EffectorEffectBase::Finish() {
    for (int step = 0; step < graphic::kMostStepsToFinish && !IsFinished(); ++step) Update(kTimeStep);
}

bool EffectorEffectBase::IsRunning() const {
    // A picture may drop the effector half-way, as a switch of states does, which leaves it active.
    const bool heldByPicture = effector->ReferenceCount() > 1;
    return effector->active && heldByPicture;
}

void EffectorEffectBase::Detach() {
    if (const Layer* layer = GetTargetLayer()) layer->picture->RemoveEffector(effector);
}

void RotateEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    from = ReadAngle(node, "src");
    to = ReadAngle(node, "dst").value_or(0);
    delta = ReadAngle(node, "delta");
    speed = ReadAngle(node, "speed").value_or(0);
    MakeEffector(ReadTimeWindow(node), 0.0f, 0.0f);
}

void RotateEffect::PrepareEffector(const graphic::Graphic& picture) {
    graphic::RotateEffector& turn = GetEffector();
    turn.from = NormalizeAngle(from.value_or(picture.rotation));
    turn.to = NormalizeAngle(delta ? turn.from + *delta : to);
    if (delta || speed != 0) AdjustDirection(turn, delta.value_or(speed));
    if (speed != 0) turn.window.end = turn.window.start + std::abs((turn.to - turn.from) / speed);
}

void MoveEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    from = ReadPointAttribute(node, "src");
    to = ReadPointAttribute(node, "dst");
    MakeEffector(ReadTimeWindow(node), from, to, graphic::modifiers::CreateFromXml(node));
}

void MoveEffect::PrepareEffector(const graphic::Graphic& picture) {
    GetEffector().from = picture.GetCenterWithOffset() + from;
    GetEffector().to = picture.GetCenterWithOffset() + to;
}

void ScaleEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    MakeEffector(ReadTimeWindow(node), ReadPointAttribute(node, "src"), ReadPointAttribute(node, "dst"),
                 graphic::modifiers::CreateFromXml(node));
}

void AlphaEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    const int from = node.GetInt("src", -1);
    delta = node.GetInt("delta");
    startsFromPicture = from < 0 || delta != 0;
    MakeEffector(ReadTimeWindow(node), static_cast<float>(from), static_cast<float>(node.GetInt("dst")));
}

void AlphaEffect::PrepareEffector(const graphic::Graphic& picture) {
    graphic::AlphaEffector& fade = GetEffector();
    if (startsFromPicture) fade.from = static_cast<float>(picture.color.alpha);
    if (delta != 0) fade.to = std::clamp(fade.from + static_cast<float>(delta), 0.0f, kOpaque);
}

void SoundEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    MakeEffector(ReadTimeWindow(node), std::exchange(sound, {}));
}

}  // namespace ispy
