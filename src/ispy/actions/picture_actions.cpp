#include "ispy/actions/picture_actions.h"

#include "base/xml/simple_xml.h"
#include "graphic/animated_image_graphic.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "services/time_step.h"

namespace ispy {

void SwitchLayerAction::LoadOwn(const SimpleXmlNode& node) {
    // The attribute is called "layer", but it names an object.
    otherObject = node.GetString("layer");
    fadeTime = node.GetFloat("fade_time", fadeTime);
}

void SwitchLayerAction::Perform() {
    Object* object = GetObject();
    if (!object) return;
    Object* successor = otherObject.empty() ? object : object->level->FindObject(otherObject);
    Layer* oldLayer = object->GetCurrentLayer();
    if (!successor || !oldLayer) return;
    if (otherObject.empty()) {
        object->NextState(true);
    } else {
        object->SetVisible(false);
        successor->SetVisible(true);
    }

    const auto replaceEffectorsByFade = [this](Layer& layer, bool show) {
        layer.picture->ClearEffectors();
        FadeLayer(layer, show, {0, fadeTime});
    };
    replaceEffectorsByFade(*oldLayer, false);
    if (Layer* newLayer = successor->GetCurrentLayer()) replaceEffectorsByFade(*newLayer, true);
}

void ObjectStateAction::LoadOwn(const SimpleXmlNode& node) {
    active = StateWord(node.GetString("active"));
    visible = StateWord(node.GetString("visible"));
    fade.start = node.GetFloat("delay");
    fade.end = fade.start + node.GetFloat("fade_time", 1);
}

void ObjectStateAction::Perform() {
    Object* object = GetObject();
    if (!object) return;
    active.ApplyTo(object->active);
    if (visible.value) object->FadeVisible(fade.start, fade.end, *visible.value);
}

void LayerStateAction::LoadOwn(const SimpleXmlNode& node) {
    layerName = node.GetString("layer");
    visible = StateWord(node.GetString("visible"));
    fadeTime = node.GetFloat("fade_time", fadeTime);
    delay = node.GetFloat("delay");
}

void LayerStateAction::Perform() {
    Layer* layer = layerName.empty() ? nullptr : GetLayer(layerName);
    if (!layer || !visible.value) return;
    if (fadeTime > kTimeStep) {
        FadeLayer(*layer, *visible.value, {delay, delay + fadeTime});
    } else {
        layer->visible = *visible.value;
    }
}

void AnimationAction::LoadOwn(const SimpleXmlNode& node) {
    layerName = node.GetString("layer");
    // Scene files write play="1" to stop an animation, and play="0" to run it.
    stopped = StateWord(node.GetString("play"));
    playOnce = StateWord(node.GetString("once"));
}

void AnimationAction::Perform() {
    const Layer* layer = GetLayer(layerName);
    auto* animation = layer ? dynamic_cast<graphic::AnimatedImageGraphic*>(layer->picture.get()) : nullptr;
    if (!animation) return;
    stopped.ApplyTo(animation->stopped);
    playOnce.ApplyTo(animation->playOnce);
}

void StartEffectAction::LoadOwn(const SimpleXmlNode& node) {
    // A target that comes later in the file does not exist yet.
    Object* object = GetObject();
    LoadEffectList(object ? object : &owner, node, GetLevel().offset, effects);
}

void StartEffectAction::Perform() {
    Object* object = GetObject();
    if (!object) return;
    for (const auto& effect : effects) {
        effect->owner = object;
        effect->Start();
    }
}

void StartEffectAction::Reset() {
    for (const auto& effect : effects) effect->Stop();
}

void StopEffectsAction::LoadOwn(const SimpleXmlNode& node) {
    finish = node.GetBool("finish");
}

void StopEffectsAction::Perform() {
    if (Layer* layer = GetLayer()) layer->StopEffects(finish);
}

void RemoveLayerAction::LoadOwn(const SimpleXmlNode& node) {
    layerName = node.GetString("layer");
    finish = node.GetBool("finish");
}

void RemoveLayerAction::Perform() {
    if (!layerName.empty()) GetLevel().RemoveLayer(layerName, finish);
}

void ZOrderAction::LoadOwn(const SimpleXmlNode& node) {
    movedLayer = node.GetString("src_layer");
    nextTo = node.GetString("layer");
    where = ParsePlacement(node.GetString("order"));
}

void ZOrderAction::Perform() {
    GetLevel().MoveLayer(GetLayer(movedLayer), nextTo, where);
}

}  // namespace ispy
