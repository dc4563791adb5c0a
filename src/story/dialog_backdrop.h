// What lies behind the characters of a story dialog: the blurred scene or a shade, and a "magic window".
#pragma once

#include <optional>
#include <string>

#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"
#include "graphic/screenshot_image.h"

class Characters;

/// A picture that fades in and swells and shrinks while a dialog plays.
struct MagicWindow {
    /// Attributes that the element lacks keep their values. The picture is loaded here, with the dialog,
    /// which is read while its board is built, so that opening the dialog decodes nothing.
    void Read(const SimpleXmlNode& node);

    std::string picture;
    ImageHandle image;
    Lark::PointF center;
    float minScale = 0;
    float maxScale = 0;
    float halfSwingTime = 0;
    float delay = 0;
    float fadeTime = 1;
    float alpha = 255;
};

/// The numbers are those that scenes and boards pass.
enum class DialogMode { OverBlur = 0, OverShade = 1, Bare = 2 };

class DialogBackdrop {
public:
    DialogBackdrop(const Characters& stage, const std::string& magicParticles);

    void Open(DialogMode newMode, const MagicWindow& window);
    void Close();
    /// Ends the fading out that `Close` began.
    void FinishClosing();
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    /// The blurred copy has become opaque.
    [[nodiscard]] bool HidesScene() const {
        return mode == DialogMode::OverBlur && screenshot.AreEffectorsDone();
    }
    [[nodiscard]] bool IsAtRest() const;

private:
    DialogMode mode = DialogMode::Bare;
    Lark::Color shadeColor;
    graphic::FillRectGraphic shade;
    graphic::ScreenshotImage screenshot;
    std::optional<graphic::SharedImageGraphic> magicPicture;
    float magicAlpha = 0;
    ParticlesWrapper particles;
};
