#include "story/buttons/four_state_button.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/particles/particles_wrapper.h"
#include "services/game_services.h"
#include "services/time_step.h"
#include "services/xml_values.h"

FourStateButton::FourStateButton(int id, Lark::ButtonListener* listener, const Lark::Color& labelColor,
                                 const Lark::Color& disabledLabelColor)
    : PictureButton(id, listener), labelColor(labelColor), disabledLabelColor(disabledLabelColor) {}

FourStateButton::~FourStateButton() = default;

void FourStateButton::SetParticles(std::unique_ptr<ParticlesWrapper> newParticles) {
    particles = std::move(newParticles);
    if (particles) particles->SetPositionInt({width / 2, height / 2});
}

void FourStateButton::Update() {
    PictureButton::Update();
    if (particles) particles->Update(kTimeStep);
}

void FourStateButton::Draw(Lark::Graphics* g) {
    colors[kLabelColor] = colors[kLabelOverColor] = disabled ? disabledLabelColor : labelColor;
    PictureButton::Draw(g);
    if (!particles) return;
    Lark::Graphics unclipped(*g);
    unclipped.ResetClipRect();
    particles->Draw(&unclipped);
}

ButtonDesc ButtonDesc::LoadFromXml(const SimpleXmlNode& node) {
    return {.pictures = {XmlReadImage(node, "normal_image"), XmlReadImage(node, "hover_image"),
                         XmlReadImage(node, "pressed_image"), XmlReadImage(node, "disabled_image")},
            .font = GameServices::Instance().GetFont(node.GetString("font")),
            .text = node.GetString("text").empty() ? "" : XmlReadLocalizedText(node, "text"),
            .color = XmlReadColor(node, "color"),
            .disabledColor = XmlReadColor(node, "disabled_color"),
            .offset = ParseIntPair(node.GetString("offset")),
            .position = ParseIntPair(node.GetString("xy"))};
}

ButtonDesc ButtonDesc::InDefaultLook(std::string label) {
    const ButtonParams& look = GameServices::Instance().look.buttonParams;
    return {{look.normal, look.hover, look.pressed},
            look.label.font,
            std::move(label),
            look.label.color,
            look.label.color};
}

void ButtonDesc::LoadPicturePaths(const SimpleXmlNode& paths) {
    pictures = {XmlReadImage(paths, "normal"), XmlReadImage(paths, "hover"), XmlReadImage(paths, "pressed"),
                XmlReadImage(paths, "disabled")};
}

std::unique_ptr<FourStateButton> ButtonDesc::NewButton(int id, Lark::ButtonListener* listener) const {
    auto button = std::make_unique<FourStateButton>(id, listener, color, disabledColor);
    button->SetPictures(pictures);
    if (font) button->SetFont(font);
    button->label = text;
    button->labelOffsetX = offset.x;
    button->labelOffsetY = offset.y;
    return button;
}

std::unique_ptr<FourStateButton> ButtonDesc::CreateButton(int id, Lark::ButtonListener* listener) const {
    auto button = NewButton(id, listener);
    button->PlaceAt(position.x, position.y);
    return button;
}
