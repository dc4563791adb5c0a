#include "ispy/effects/timed_effects.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "graphic/animated_image_graphic.h"
#include "ispy/layer.h"

namespace ispy {

void AnimateEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    playTime = node.GetFloat("start");
    if (node.HasAttribute("end")) stopTime = node.GetFloat("end");
}

graphic::AnimatedImageGraphic* AnimateEffect::GetAnimation() const {
    const Layer* layer = GetTargetLayer();
    return layer ? dynamic_cast<graphic::AnimatedImageGraphic*>(layer->picture.get()) : nullptr;
}

void AnimateEffect::Start() {
    Effect::Start();
    elapsed = 0;
    graphic::AnimatedImageGraphic* animation = GetAnimation();
    if (!animation) return;
    if (animation->playOnce) animation->time = 0;
    GetTargetLayer()->AddEffect(this);
}

void AnimateEffect::Update(float seconds) {
    const float previous = std::exchange(elapsed, elapsed + seconds);
    const auto hasJustPassed = [&](float time) { return previous <= time && time < elapsed; };
    graphic::AnimatedImageGraphic* animation = GetAnimation();
    if (!animation) return;
    if (hasJustPassed(playTime)) {
        animation->ResumeAnimation();
    } else if (stopTime && hasJustPassed(*stopTime)) {
        animation->StopAnimation();
    }
}

void VisibilityEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    visible = node.GetBool("visible");
    time = node.GetFloat("time");
}

void VisibilityEffect::Start() {
    Effect::Start();
    elapsed = 0;
    if (Layer* layer = GetTargetLayer()) layer->AddEffect(this);
}

void VisibilityEffect::Update(float seconds) {
    if (time < elapsed) return;
    elapsed += seconds;
    if (Layer* layer = GetTargetLayer(); layer && IsFinished()) layer->visible = visible;
}

}  // namespace ispy
