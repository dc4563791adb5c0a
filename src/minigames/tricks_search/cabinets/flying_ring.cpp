#include "minigames/tricks_search/cabinets/flying_ring.h"

#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"

namespace {

constexpr float kFadeTime = 0.2f;
/// The small ring is this much larger where it takes the big one's place.
constexpr float kRestScale = 2;

void CrossFade(const ispy::Layer& from, const ispy::Layer& to, float start) {
    from.picture->Add<graphic::AlphaEffector>({start, start + kFadeTime}, 255, 0);
    to.picture->Add<graphic::AlphaEffector>({start, start + kFadeTime}, 0, 255);
}

}  // namespace

FlyingRing::FlyingRing(const SimpleXmlNode& node, const ispy::Level& scene)
    : big{scene.FindLayer(node.GetString("big")), ParticlesWrapper(node.GetString("big_particles"))},
      small{scene.FindLayer(node.GetString("small")), ParticlesWrapper(node.GetString("small_particles"))},
      flightTime(node.GetFloat("flight")) {
    if (big.layer) big.sparks.SetPosition(big.layer->GetPosition());
}

void FlyingRing::FlyTo(Lark::PointF target) {
    if (!CanFly()) return;
    const graphic::TimeWindow flight{kFadeTime, kFadeTime + flightTime};
    CrossFade(*big.layer, *small.layer, 0);
    small.layer->picture->Add<graphic::ScaleEffector>(flight, kRestScale, 1.0f);
    small.layer->picture->Add<graphic::MoveEffector>(flight, big.layer->GetPosition(), target);
}

void FlyingRing::FlyBack() {
    if (!CanFly()) return;
    const graphic::TimeWindow flight{0, flightTime};
    CrossFade(*small.layer, *big.layer, flightTime);
    small.layer->picture->Add<graphic::ScaleEffector>(flight, 1.0f, kRestScale);
    small.layer->picture->Add<graphic::MoveEffector>(flight, small.layer->GetPosition(),
                                                     big.layer->GetPosition());
}

bool FlyingRing::HasLanded() const {
    return !IsLayerMoving(small.layer);
}

void FlyingRing::Update(float seconds) {
    big.sparks.Update(seconds);
    if (small.layer) small.sparks.SetPosition(small.layer->GetPosition());
    small.sparks.Update(seconds);
}

void FlyingRing::Draw(Lark::Graphics* g) {
    for (Look* look : {&big, &small}) {
        if (IsLayerVisible(look->layer) && look->layer->picture->color.alpha > 0) look->sparks.Draw(g);
    }
}
