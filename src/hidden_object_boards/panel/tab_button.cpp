#include "hidden_object_boards/panel/tab_button.h"

#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "graphic/interface_graphics.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"

namespace {

constexpr float kBlinksPerSecond = 6;

Lark::Rect PlaceOf(const SimpleXmlNode& node, const ImageHandle& picture, const SimpleXmlNode& sizeNode) {
    const Lark::Point corner = ReadXmlPoint(node);
    const Lark::Point size =
        picture ? Lark::Point{picture->width, picture->height} : ReadXmlPoint(sizeNode, "w", "h");
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void TabGroup::Register(TabButton* tab) {
    if (!tab) return;
    tabs.push_back(tab);
    tab->group = this;
}

void TabGroup::Select(TabButton& tab) const {
    for (TabButton* other : tabs) {
        if (other != &tab) other->SetSelected(false);
    }
    tab.SetSelected(true);
}

void TabGroup::AttachTabs(Lark::WidgetContainer& container) const {
    for (TabButton* tab : tabs) container.AddWidget(tab);
}

void TabGroup::DetachTabs() const {
    for (TabButton* tab : tabs) Detach(*tab);
}

TabButton::TabButton(const SimpleXmlNode& node, Lark::Widget& page)
    : page(page),
      blinkParticles(node.GetChild("Blink").GetString("particles"), node.GetChild("Blink").GetFloat("stop")),
      blinksPicture(!node.HasChild("Blink") || node.GetChild("Blink").GetBool("blink_state")) {
    const SimpleXmlNode images = node.GetChild("Images");
    pictures = {
        XmlReadImage(images, "normal"), XmlReadImage(images, "hover"), XmlReadImage(images, "down"), {}};
    ResizeTo(PlaceOf(node, pictures.normal, node));
    clipEnabled = false;
    sounds.LoadFromXml(node);
    blinkParticles.SetPositionInt(Lark::Point{width / 2, height / 2} +
                                  ReadXmlPoint(node.GetChild("Blink"), "dx", "dy"));
    blinkParticles.Extinguish();

    const SimpleXmlNode text = node.GetChild("Text");
    if (!text) return;
    GameServices& game = GameServices::Instance();
    captionStyle = {game.GetFont(text.GetString("font")), XmlReadColor(text, "color")};
    captionBox = ReadXmlRect(text);
    caption = game.GetTexts().FindText(text.GetString("id"));
    if (caption.empty()) caption = text.GetString("id");
}

void TabButton::Select() {
    if (group) group->Select(*this);
}

void TabButton::SetSelected(bool select) {
    selected = select;
    blinkLeft = 0;
    blinkParticles.Stop();
    page.SetVisible(select);
}

void TabButton::Blink() {
    blinkLeft = blinkParticles.lifetime;
    blinkParticles.Restart();
}

void TabButton::UpdateFraction(float fraction) {
    if (blinkLeft > 0) blinkLeft -= fraction * kTimeStep;
    blinkParticles.Update(fraction * kTimeStep);
}

Lark::Image* TabButton::GetPicture() const {
    if (selected) return pictures.pressed.get();
    const bool lit =
        blinkLeft > 0 && blinksPicture ? Lark::Trunc(blinkLeft * kBlinksPerSecond) % 2 == 0 : isOver;
    return (lit ? pictures.hover : pictures.normal).get();
}

void TabButton::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    tinted.DrawImage(GetPicture(), 0, 0);
    if (Lark::Font* font = captionStyle.font) {
        tinted.SetFont(font);
        tinted.SetColor(ScaleColor(captionStyle.color, disabled ? 0.5f : 1));
        tinted.DrawString(caption, captionBox.x + (captionBox.width - font->StringWidthA(caption)) / 2,
                          captionBox.y + font->GetAscent());
    }
    blinkParticles.Draw(g);
}

void TabButton::OnMouseDownButton(int /*x*/, int /*y*/, Lark::MouseButton /*button*/, int /*clickCount*/) {
    sounds.PlayPressed();
    Select();
}

void PanelPage::LoadPage(const SimpleXmlNode& node, const SimpleXmlNode& sizeNode) {
    background = XmlReadImage(node.GetChild("Background"), "path");
    for (const SimpleXmlNode& child : node.Children("Foreground"))
        foregrounds.push_back(XmlReadImage(child, "path"));
    ResizeTo(PlaceOf(node, background, sizeNode));
    if (node.HasChild("Button")) tab = std::make_unique<TabButton>(node.GetChild("Button"), *this);
}

void PanelPage::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    tinted.DrawImage(background.get(), 0, 0);
    DrawContents(&tinted);
    tinted.SetColor(Lark::Color::White);
    for (const ImageHandle& picture : foregrounds) tinted.DrawImage(picture.get(), 0, 0);
}

void PanelPage::SelectTab() const {
    if (tab) tab->Select();
}

void PanelPage::BlinkTabIfHidden() const {
    if (tab && !tab->IsSelected()) tab->Blink();
}

Lark::PointF PanelPage::GetTabCenter() const {
    return ToPointF(CenterOf(tab ? tab->GetRect() : GetRect()));
}
