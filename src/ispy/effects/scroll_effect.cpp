#include "ispy/effects/scroll_effect.h"

#include <memory>

#include "ispy/layer_group.h"

namespace ispy {

void ScrollEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    loadedMotion.Load(node);
}

void ScrollEffect::Start() {
    Effect::Start();
    Layer* layer = GetTargetLayer();
    if (!layer) return;

    const graphic::Graphic& picture = *layer->picture;
    motion = loadedMotion;
    motion.Shift(picture.GetDrawPosition());
    motion.Prepare({picture.GetWidth(), picture.GetHeight()});
    moving = true;

    const auto attach = [this](Layer& target, Effect* effect) {
        target.AddEffect(effect);
        if (Cycles()) target.drawPicture = false;
    };
    attach(*layer, this);
    memberScrollers.clear();
    if (const auto* group = dynamic_cast<const LayerGroup*>(layer)) {
        for (Layer* member : group->GetMembers()) {
            memberScrollers.push_back(std::make_unique<GroupScrollHelper>(*this, *group, *member));
            attach(*member, memberScrollers.back().get());
        }
    }
}

void ScrollEffect::Update(float seconds) {
    if (moving) motion.Advance(seconds);
}

void ScrollEffect::Draw(Lark::Graphics* g) {
    // An idle wrapper draws it even before it has started.
    const Layer* layer = GetTargetLayer();
    if (layer && layer->HasEffect(this) && memberScrollers.empty()) DrawTiles(g, *layer, *layer);
}

void ScrollEffect::DrawTiles(Lark::Graphics* g, const Layer& placed, const Layer& drawn) const {
    for (const Lark::PointF corner : motion.GetTilePositions()) {
        placed.picture->SetTopLeft(corner);
        if (Cycles()) drawn.picture->Draw(g);
    }
}

void ScrollEffect::Stop() {
    moving = false;
    if (const Layer* layer = GetTargetLayer()) {
        motion.x.position = layer->picture->GetDrawPosition().x;
        motion.y.position = layer->picture->GetDrawPosition().y;
    }
}

}  // namespace ispy
