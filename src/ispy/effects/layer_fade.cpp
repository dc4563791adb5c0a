#include "ispy/effects/layer_fade.h"

#include <cmath>
#include <vector>

#include "ispy/layer.h"
#include "services/time_step.h"

namespace ispy {
namespace {

constexpr int kOpaque = 255;

/// Those that are under way or waiting for their window.
std::vector<LayerFadeEffector*> ActiveFadesOf(const Layer& layer) {
    std::vector<LayerFadeEffector*> fades;
    for (const graphic::EffectorHandle& effector : layer.picture->effectors) {
        auto* fade = dynamic_cast<LayerFadeEffector*>(effector.get());
        if (fade && fade->active) fades.push_back(fade);
    }
    return fades;
}

}  // namespace

LayerFadeEffector::LayerFadeEffector(graphic::TimeWindow window, bool show, Layer& layer)
    : Cloneable({window.start, window.end}, show ? 0 : kOpaque, show ? kOpaque : 0),
      show(show),
      layer(&layer) {
    if (std::abs(window.start - window.end) < kTimeStep) {
        TakeOver();
        Retire();
        layer.picture->SetAlpha(show ? kOpaque : 0);
        layer.visible = show;
    } else {
        RevealAsClear();
        disabler = layer.DisableWhileHeld();
    }
}

void LayerFadeEffector::OnStart() {
    TakeOver();
    RevealAsClear();
}

void LayerFadeEffector::OnFinish() {
    // A hidden layer is not updated, so a fade that is still to come would never get its turn.
    layer->visible = show || !ActiveFadesOf(*layer).empty();
    disabler.reset();
}

void LayerFadeEffector::RevealAsClear() {
    if (!layer->visible) layer->picture->SetAlpha(0);
    layer->visible = true;
}

void LayerFadeEffector::TakeOver() {
    for (LayerFadeEffector* fade : ActiveFadesOf(*layer)) {
        if (fade != this && fade->started) fade->Retire();
    }
}

void LayerFadeEffector::Retire() {
    active = false;
    elapsed = window.end;
    disabler.reset();
}

void FadeLayer(Layer& layer, bool show, graphic::TimeWindow window) {
    const auto fade = refs::make_counted<LayerFadeEffector>(window, show, layer);
    if (fade->active) layer.picture->AddEffector(fade);
}

}  // namespace ispy
