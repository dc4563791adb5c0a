#include "ispy/effects/layer_text.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/text_graphic.h"
#include "ispy/layer.h"
#include "services/game_services.h"
#include "services/xml_values.h"

ISpyLayerTextEffect::ISpyLayerTextEffect(const SimpleXmlNode& node) {
    const auto readColor = [&node](std::string_view attribute) {
        return XmlReadColor(node, node.HasAttribute(attribute) ? attribute : "color");
    };
    colors = {readColor("color"), readColor("color_o"), readColor("color_p"), readColor("color_d")};
    LoadPlacement(node);

    GameServices& game = GameServices::Instance();
    picture = std::make_unique<graphic::ScaledMultilineImageText>(game.GetFont(node.GetString("font")));
    picture->SetRotation(ToRadians(node.GetFloat("angle")));
    picture->justification = node.GetInt("align");
    if (const int width = node.GetInt("width"); width > 0) picture->wrapWidth = width;
    picture->tintAtDraw = true;
    SetText(game.ResolveText(node.GetString("text")));
}

ISpyLayerTextEffect::~ISpyLayerTextEffect() = default;

void ISpyLayerTextEffect::LoadPlacement(const SimpleXmlNode& node) {
    // Of several, the last counts.
    constexpr std::pair<const char*, Anchor> kAttributes[] = {
        {"offset", Anchor::LayerCenter}, {"abs_pos", Anchor::Scene}, {"pos", Anchor::LayerCorner}};
    for (const auto& [attribute, meaning] : kAttributes) {
        if (!node.HasAttribute(attribute)) continue;
        offset = ParseIntPair(node.GetString(attribute));
        anchor = meaning;
    }
    followsLayer = node.GetBool("with_layer");
}

void ISpyLayerTextEffect::AttachTo(ispy::Layer* layer) {
    if (layer == attachedLayer) return;
    if (attachedLayer) attachedLayer->RemoveEffect(this);
    attachedLayer = layer;
    if (attachedLayer) attachedLayer->AddEffect(this);
    state = State::Normal;
}

void ISpyLayerTextEffect::SetLayer(const ispy::Layer* layer) {
    placed = layer && anchor != Anchor::Scene;
    if (!layer) return;
    PlaceOn(layer);
    if (anchor == Anchor::LayerCenter || followsLayer) boundsLayer = layer;
}

void ISpyLayerTextEffect::PlaceOn(const ispy::Layer* layer) {
    const Lark::Rect bounds = layer && anchor != Anchor::Scene ? layer->GetBounds() : Lark::Rect{};
    if (anchor == Anchor::LayerCenter) {
        picture->SetPosition(ToPointF(CenterOf(bounds)) + ToPointF(offset));
    } else {
        picture->SetTopLeft(Lark::ToPointF({bounds.x, bounds.y}) + ToPointF(offset));
    }
}

void ISpyLayerTextEffect::SetText(const std::string& text) {
    picture->SetText(text);
}

std::string ISpyLayerTextEffect::GetText() const {
    return picture->GetText();
}

void ISpyLayerTextEffect::Draw(Lark::Graphics* g) {
    if (followsLayer || !placed) PlaceOn(boundsLayer ? boundsLayer : attachedLayer);
    picture->SetColor(colors[static_cast<size_t>(state)]);
    picture->Draw(g);
}
