#include "ispy/effects/shake_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "graphic/graphic.h"

namespace ispy {
namespace {

/// A restarted shake skips this share of its ramp.
constexpr float kRestartHeadStart = 0.3f;

/// "smooth" means another curve here than it does for the other effects.
graphic::ModifierHandle ReadDecay(const SimpleXmlNode& node) {
    using namespace graphic::modifiers;
    const std::string name = node.GetString("func");
    if (name == "inc") return graphic::Eased<SinExpand>();
    if (name == "dec") return graphic::Eased<SinDiminish>();
    return name == "smooth" ? graphic::Eased<FullArc>() : graphic::Eased<BaseModifier>();
}

}  // namespace

ShakeEffector::ShakeEffector(float amplitude, float randomness, float speed)
    : Cloneable({0, 1, true}), amplitude(amplitude), randomness(randomness), speed(speed) {}

void ShakeEffector::Update(float seconds) {
    if (EndsByItself() && maxTime < elapsed) {
        active = false;
        return;
    }
    elapsed += seconds;
    if (!active) return;

    const float noise = static_cast<float>(Lark::GameRandBelow(200) - 100) / 1000;
    const float mostJitter = std::abs(randomness * speed);
    speedJitter = std::max(-mostJitter, std::min(speedJitter + noise, mostJitter));
    phase += seconds * (1 + noise) * (speed + speedJitter);
    Step();
}

void ShakeEffector::Step() {
    target->SetRotation(GetCurrentAmplitude() * kPi * std::sin(phase));
}

float ShakeEffector::GetCurrentAmplitude() const {
    if (maxTime < 0) return amplitude;
    if (elapsed < rampUpTime) return amplitude * elapsed / rampUpTime;
    return amplitude * (1 - decay->Apply(FloatRange{rampUpTime, maxTime}.ClampedFraction(elapsed)));
}

void ShakeEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    MakeEffector(node.GetFloat("amp"), node.GetFloat("rand"), node.GetFloat("speed"));
    restart = node.GetBool("restart");
    ShakeEffector& shaker = GetEffector();
    shaker.maxTime = node.GetFloat("max_time", shaker.maxTime);
    shaker.rampUpTime = node.GetFloat("acc_time");
    shaker.decay = ReadDecay(node);
}

void ShakeEffect::Start() {
    if (!restart || !GetEffector().EndsByItself()) return EffectorEffect::Start();
    ShakeEffector& shaker = GetEffector();
    shaker.active = false;
    EffectorEffect::Start();
    shaker.elapsed += kRestartHeadStart * shaker.rampUpTime;
    shaker.Update(0);
}

void ShakeEffect::Finish() {
    if (!effector || GetEffector().EndsByItself()) return EffectorEffect::Finish();
    if (effector->active) effector->target->SetRotation(0);
    Stop();
}

}  // namespace ispy
