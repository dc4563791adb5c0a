#include "boards/buttons/animated_button.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "services/time_step.h"

void AnimatedButton::LoadFromXml(const SimpleXmlNode& node) {
    id = node.GetInt("id", id);
    fps = std::max(node.GetFloat("fps"), 0.0f);
    always = node.GetBool("always");
    SetPictures(ButtonPictures::FromSkin(node));
    PlaceAt(node.GetInt("x"), node.GetInt("y"));
    sounds.LoadFromXml(node);

    int columns = 1;
    int rows = 1;
    for (const Lark::Image* picture : {normalImage, overImage, downImage, disabledImage}) {
        if (!picture) continue;
        columns = std::max(columns, picture->columns);
        rows = std::max(rows, picture->rows);
    }
    frames = node.GetInt("frames") > 0 ? node.GetInt("frames") : columns * rows;
}

void AnimatedButton::UpdateFraction(float fraction) {
    if (!strip && !hovered) return;
    elapsed += fraction * kTimeStep;
    frame = Lark::Trunc(elapsed * fps);
    if (frame < frames) return;
    frame = 0;
    if (always || hovered) {
        elapsed -= static_cast<float>(frames) / fps;
    } else {
        strip = nullptr;
        elapsed = 0;
    }
}

void AnimatedButton::Draw(Lark::Graphics* g) {
    if (!strip) return PictureButton::Draw(g);
    g->DrawImageFrame(strip, 0, 0, frame % (strip->columns * strip->rows));
}

void AnimatedButton::OnMouseEnter() {
    hovered = true;
    strip = overImage;
    PictureButton::OnMouseEnter();
}

void AnimatedButton::OnMouseLeave() {
    hovered = false;
    PictureButton::OnMouseLeave();
}

void AnimatedButton::OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) {
    strip = downImage;
    PictureButton::OnMouseDownButton(atX, atY, button, clickCount);
}
