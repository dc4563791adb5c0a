#include "ispy/sublocations/embedded_text.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "ispy/sublocations/fader.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace ispy {
namespace {

void Wrap(graphic::ScaledMultilineImageText& text, int width) {
    text.wrapWidth = width;
    text.Measure();
    text.Render();
}

}  // namespace

EmbeddedText::EmbeddedText(Level& parent, Object* gate, const std::string& name, const SimpleXmlNode& node)
    : EmbeddedISpy(parent, gate, name, node) {
    for (const SimpleXmlNode& text : node.Children("Text")) LoadText(text);
}

void EmbeddedText::LoadText(const SimpleXmlNode& node) {
    Lark::Font* font = GameServices::Instance().GetFont(node.GetString("font"));
    auto& text = *texts.emplace_back(std::make_unique<graphic::ScaledMultilineImageText>(font));
    text.SetRotation(ToRadians(node.GetFloat("angle")));
    text.SetColor(XmlReadColor(node, "color"));
    text.justification = node.GetInt("align");
    text.SetText(XmlReadLocalizedText(node, "text"));
    text.SetTopLeft(ToPointF(ReadXmlPoint(node)));

    if (!node.HasAttribute("on_layer")) {
        if (node.HasAttribute("width")) Wrap(text, node.GetInt("width"));
    } else if (const Layer* layer = FindLayer(node.GetString("on_layer"))) {
        text.SetTopLeft(layer->picture->GetDrawPosition() + text.topLeft);
        Wrap(text, node.GetInt("width", layer->picture->GetWidth()));
    }
    if (node.HasAttribute("scale")) text.SetScale(node.GetFloat("scale"));
}

void EmbeddedText::Update(float seconds) {
    if (fader->IsIdle()) UpdateGraphics(texts, seconds);
    EmbeddedISpy::Update(seconds);
}

void EmbeddedText::DrawContent(Lark::Graphics* g) {
    EmbeddedISpy::DrawContent(g);
    DrawGraphicList(texts, g);
}

}  // namespace ispy
