// The base of the game's buttons: a picture for each state, and the sounds of hover and press.
#pragma once

#include <string>

#include "services/game_look.h"
#include "services/game_widget.h"
#include "ui/widgets/button_widget.h"

class SimpleXmlNode;

struct ButtonPictures {
    /// From the children `Normal`, `Hover`, `Pressed` and `Disabled`.
    static ButtonPictures FromSkin(const SimpleXmlNode& node);

    ImageHandle normal;
    ImageHandle hover;
    ImageHandle pressed;
    ImageHandle disabled;
};

/// The picture "path" of that child, cut into its "cols" and "rows"; `fallback` when there is none.
ImageHandle ReadSkinImage(const SimpleXmlNode& node, const char* child, const ImageHandle& fallback = {});

/// An empty name is silent.
struct ButtonSounds {
    /// From "sound_hover" and "sound_pressed", where they are given.
    void LoadFromXml(const SimpleXmlNode& node);
    void PlayHover() const;
    void PlayPressed() const;

    std::string hover = "buttonhover";
    std::string pressed = "buttonclick";
};

class PictureButton : public SelfDetaching<Lark::ButtonWidget> {
public:
    PictureButton(int id, Lark::ButtonListener* listener) : SelfDetaching(id, listener) {}

    /// A state without a picture shows the normal one.
    void SetPictures(const ButtonPictures& newPictures);
    /// Puts it there, at the size of one cel of its normal picture.
    void PlaceAt(int left, int top);

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

protected:
    ButtonPictures pictures;
    ButtonSounds sounds;
};
