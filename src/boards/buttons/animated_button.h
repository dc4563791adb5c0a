// A button whose pictures are strips of frames, which play when it is entered or pressed.
#pragma once

#include "story/buttons/picture_button.h"

class AnimatedButton : public PictureButton {
public:
    using PictureButton::PictureButton;

    virtual void LoadFromXml(const SimpleXmlNode& node);

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

protected:
    Lark::Image* strip = nullptr;  ///< The one that is playing; null at rest.
    int frame = 0;
    bool always = false;  ///< A strip loops even when the pointer has left.

private:
    bool hovered = false;
    int frames = 1;
    float fps = 1;
    float elapsed = 0;
};
