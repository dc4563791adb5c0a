#include "minigames/tricks_search/scrolling_map/scene_finish_effect.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "ispy/level.h"

void ISpyBasedFinishEffect::Load(ispy::Level& scene, const SimpleXmlNode& node) {
    stopTime = node.GetFloat("stop");
    ispy::LoadEffectList(scene.FindObject(ispy::kTopName), node, scene.offset, effects);
}

void ISpyBasedFinishEffect::Start() {
    state = State::Running;
    for (const auto& effect : effects) effect->Start();
}

void ISpyBasedFinishEffect::Update(float seconds) {
    if (state != State::Running) return;
    elapsed += seconds;
    if ((stopTime > 0 && elapsed > stopTime) || std::ranges::all_of(effects, &ispy::Effect::IsFinished))
        state = State::Done;
}

void ISpyBasedFinishEffect::Draw(Lark::Graphics* g) {
    for (const auto& effect : effects) effect->Draw(g);
}
