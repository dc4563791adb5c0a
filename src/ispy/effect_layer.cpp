#include "ispy/effect_layer.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/particles/particles_wrapper.h"
#include "services/game_services.h"

namespace ispy {

EffectLayer::EffectLayer() = default;

EffectLayer::~EffectLayer() = default;

void EffectLayer::Load(const SimpleXmlNode& node, Lark::PointF levelOffset) {
    name = node.GetString("name");
    visible = node.GetBool("visible", visible);
    if (node.HasAttribute("particles")) {
        fixedParticles = std::make_unique<ParticlesWrapper>(node.GetString("particles"));
        position = ReadXmlFloatPoint(node) + levelOffset;
        if (node.GetBool("screen")) position += ToPointF(CenterOf(GameServices::Instance().GetScreenRect()));
        fixedParticles->SetPosition(position);
    }
    shakers = ShakerList(true, node.GetChild("Shakers"), levelOffset);
    for (const SimpleXmlNode& scroller : node.GetChild("Scrollers").Children("Scroller")) {
        scrollers.emplace_back(scroller, levelOffset);
    }
}

void EffectLayer::Update(float seconds) {
    shakers.Update(seconds);
    if (fixedParticles) fixedParticles->Update(seconds);
    for (Scroller& scroller : scrollers) scroller.Update(seconds);
    Layer::Update(seconds);
}

void EffectLayer::Draw(Lark::Graphics* g) {
    Layer::Draw(g);
    for (const Scroller& scroller : scrollers) scroller.Draw(g);
    shakers.Draw(g);
    if (fixedParticles) fixedParticles->Draw(g);
}

void EffectLayer::SetOffset(Lark::PointF offset) {
    Layer::SetOffset(offset);
    // Emitters are placed within their system, which stays at the position.
    if (fixedParticles) fixedParticles->MoveTo(offset);
}

void EffectLayer::Move(Lark::PointF distance) {
    Layer::Move(distance);
    if (fixedParticles) fixedParticles->SetPosition(position);
}

void EffectLayer::StopEffects(bool finish) {
    if (!fixedParticles) return;
    if (finish) {
        fixedParticles->Stop();
    } else {
        fixedParticles->ClearParticles();
    }
}

bool EffectLayer::IsIdle() const {
    return Layer::IsIdle() && (!fixedParticles || fixedParticles->IsFinished());
}

std::optional<HorizontalExtent> EffectLayer::GetHorizontalExtent() const {
    if (!fixedParticles) return std::nullopt;
    const int x = Lark::Trunc(fixedParticles->system.position.x);
    return HorizontalExtent{x, x};
}

}  // namespace ispy
