#include "ispy/effects/effect.h"

#include "base/xml/simple_xml.h"
#include "ispy/class_name.h"
#include "ispy/level.h"
#include "services/game_services.h"

namespace ispy {

Effect::~Effect() {
    while (!listedIn.empty()) listedIn.back()->Remove(this);
}

void Effect::Load(const SimpleXmlNode& node) {
    targetLayer = node.GetString("target_layer", targetLayer);
    sound = node.GetString("sound", sound);
}

void Effect::Start() {
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
}

std::string Effect::GetTypeName() const {
    return ClassName(typeid(*this));
}

Layer* Effect::GetTargetLayer() const {
    if (!owner) return nullptr;
    return targetLayer.empty() ? owner->GetCurrentLayer() : owner->level->FindLayer(targetLayer);
}

}  // namespace ispy
