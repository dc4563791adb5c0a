#include "boards/buttons/iface_button.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/interface_graphics.h"
#include "services/time_step.h"
#include "services/xml_values.h"

IFaceButton::IFaceButton(const SimpleXmlNode& node, Lark::ButtonListener* listener)
    : PictureButton(node.GetInt("id"), listener) {
    SetPictures(ButtonPictures::FromSkin(node));
    PlaceAt(node.GetInt("x"), node.GetInt("y"));
    SetFont(GameServices::Instance().GetFont(node.GetString("font")));
    for (const int entry : {kLabelColor, kLabelOverColor}) SetColor(entry, XmlReadColor(node, "color"));
    if (!node.GetString("text").empty()) label = XmlReadLocalizedText(node, "text");
    const Lark::Point offset = ParseIntPair(node.GetString("offset"));
    labelOffsetX = offset.x;
    labelOffsetY = offset.y;
    if (const SimpleXmlNode effectNode = node.GetChild("Effect")) {
        effect = ParticlesAutoStopWrapper::LoadFromXml(effectNode);
        effect->Extinguish();
        effectPlace = ReadXmlPoint(effectNode);
        clipEnabled = false;
    }
    sounds.LoadFromXml(node);
}

void IFaceButton::RestartEffect() {
    if (!effect) return;
    effect->SetPositionInt(effectPlace + Lark::Point{width / 2, height / 2});
    effect->Restart();
}

void IFaceButton::SetVisible(bool show) {
    if (show && !visible) RestartEffect();
    PictureButton::SetVisible(show);
}

void IFaceButton::StartHighlight() {
    if (effect) effect->Extinguish();
}

void IFaceButton::StopHighlight() {
    RestartEffect();
}

void IFaceButton::UpdateFraction(float fraction) {
    if (effect) effect->Update(fraction * kTimeStep);
}

void IFaceButton::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    PictureButton::Draw(&tinted);
    if (effect) effect->Draw(&tinted);
}
