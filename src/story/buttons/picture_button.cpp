#include "story/buttons/picture_button.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/memory_image.h"
#include "services/game_services.h"

ImageHandle ReadSkinImage(const SimpleXmlNode& node, const char* child, const ImageHandle& fallback) {
    const SimpleXmlNode skin = node.GetChild(child);
    ImageHandle image = GameServices::Instance().LoadImageForDisplay(skin.GetString("path"));
    if (!image) return fallback;
    image->columns = std::clamp(skin.GetInt("cols"), 1, std::max(image->width, 1));
    image->rows = std::clamp(skin.GetInt("rows"), 1, std::max(image->height, 1));
    return image;
}

ButtonPictures ButtonPictures::FromSkin(const SimpleXmlNode& node) {
    return {ReadSkinImage(node, "Normal"), ReadSkinImage(node, "Hover"), ReadSkinImage(node, "Pressed"),
            ReadSkinImage(node, "Disabled")};
}

void ButtonSounds::LoadFromXml(const SimpleXmlNode& node) {
    hover = node.GetString("sound_hover", hover);
    pressed = node.GetString("sound_pressed", pressed);
}

void ButtonSounds::PlayHover() const {
    if (!hover.empty()) GameServices::Instance().PlaySound(hover);
}

void ButtonSounds::PlayPressed() const {
    if (!pressed.empty()) GameServices::Instance().PlaySound(pressed);
}

void PictureButton::SetPictures(const ButtonPictures& newPictures) {
    pictures = newPictures;
    const auto orNormal = [this](const ImageHandle& picture) {
        return picture ? picture.get() : pictures.normal.get();
    };
    normalImage = pictures.normal.get();
    overImage = orNormal(pictures.hover);
    downImage = orNormal(pictures.pressed);
    disabledImage = orNormal(pictures.disabled);
}

void PictureButton::PlaceAt(int left, int top) {
    const Lark::Rect cel = normalImage ? normalImage->GetCelRect(0) : GetRect();
    Resize(left, top, cel.width, cel.height);
}

void PictureButton::OnMouseEnter() {
    ButtonWidget::OnMouseEnter();
    ShowCursor(Lark::CursorKind::Clickable);
    sounds.PlayHover();
}

void PictureButton::OnMouseLeave() {
    ButtonWidget::OnMouseLeave();
    ShowCursor(Lark::CursorKind::Arrow);
}

void PictureButton::OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) {
    ButtonWidget::OnMouseDownButton(atX, atY, button, clickCount);
    ShowCursor(Lark::CursorKind::Pressed);
    sounds.PlayPressed();
}
