#include "minigames/tricks_search/scene_differences/qv_fd_board.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

void QvFDBoard::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) {
    const SimpleXmlNode root = levelDocument.GetRoot("FindDiff");
    foundSound = root.GetString("sound");
    for (const SimpleXmlNode& node : root.Children("Diff")) {
        auto layers = FindLayers(*sceneLevel, node.GetString("layers"));
        if (!layers.empty()) unfound.push_back(std::move(layers));
    }
    total = unfound.size();
    animation = AnimationSpec::Load(root.GetChild("Animation"));
    if (const SimpleXmlNode node = root.GetChild("Particles"))
        burst = ParticlesAutoStopWrapper::LoadFromXml(node);
    SearchBoard::ReadConfig(levelDocument, interfaceDocument);
}

bool QvFDBoard::FindAt(int atX, int atY) {
    const auto hit = std::ranges::find_if(unfound, [=](const auto& layers) {
        return std::ranges::any_of(layers,
                                   [=](const ispy::Layer* layer) { return layer->HitTest(atX, atY); });
    });
    if (hit == unfound.end()) return false;
    for (const ispy::Layer* layer : *hit) marks.emplace_back(animation, burst.get(), *layer);
    unfound.erase(hit);
    game.PlaySound(foundSound);
    return true;
}

const ispy::Layer* QvFDBoard::PickHintLayer() const {
    if (unfound.empty()) return nullptr;
    const auto& layers = unfound[Lark::GameRandBelow(static_cast<int>(unfound.size()))];
    return layers[Lark::GameRandBelow(static_cast<int>(layers.size()))];
}

std::string QvFDBoard::GetFoundCountText() const {
    return std::to_string(total - unfound.size());
}

void QvFDBoard::UpdateGame(float seconds) {
    SearchBoard::UpdateGame(seconds);
    for (FoundAnimation& mark : marks) mark.Update(seconds);
    if (unfound.empty()) goalReached = true;
}

bool QvFDBoard::IsGoalReached() const {
    return std::ranges::all_of(marks, &FoundAnimation::IsFinished);
}

void QvFDBoard::DrawBoard(Lark::Graphics* g) {
    SearchBoard::DrawBoard(g);
    for (const FoundAnimation& mark : marks) mark.Draw(g);
}
