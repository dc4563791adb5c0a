// A push button, drawn from an image for each state or as a plain bevelled box.
#pragma once

#include <memory>
#include <string>

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class Font;

/// Any mouse button presses it.
class ButtonWidget : public Widget {
public:
    // Indices of the colour table.
    static constexpr int kLabelColor = 0;
    static constexpr int kLabelOverColor = 1;
    static constexpr int kDarkEdgeColor = 2;
    static constexpr int kLightEdgeColor = 3;
    static constexpr int kShadeColor = 4;
    static constexpr int kFaceColor = 5;

    // Values of `justification`; any other aligns left.
    static constexpr int kAlignLeft = -1;
    static constexpr int kAlignCenter = 0;
    static constexpr int kAlignRight = 1;

    ButtonWidget(int id, ButtonListener* listener);
    ~ButtonWidget() override;

    /// Keeps a copy of the font.
    virtual void SetFont(Font* newFont);
    [[nodiscard]] virtual bool IsButtonDown() const;
    /// For a button that was given its four state images to keep.
    virtual void DeleteImages();
    virtual void StartHighlight() {}
    virtual void StopHighlight() {}
    /// Draws the cel `source` of `normalImage` when it has a width, and otherwise all of `image`.
    virtual void DrawButtonImage(Graphics* g, Image* image, const Rect& source, int atX, int atY);
    static bool HasImage(const Rect& source, const Image* image);

    void Update() override;
    void Draw(Graphics* g) override;
    void SetDisabled(bool disable) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;

    int id;
    std::string label;
    int justification = kAlignCenter;
    std::unique_ptr<Font> font;
    Image* normalImage = nullptr;
    Image* overImage = nullptr;
    Image* downImage = nullptr;
    Image* disabledImage = nullptr;
    Rect normalRect;  ///< With a width, each of these is a state's cel in `normalImage`.
    Rect overRect;
    Rect downRect;
    Rect disabledRect;
    int labelOffsetX = 0;
    int labelOffsetY = 0;
    bool inverted = false;     ///< Looks pressed when it is not, and the reverse.
    bool hidden = false;       ///< Draws nothing, but still takes input.
    bool frameNoDraw = false;  ///< Without images, draws only the label.
    ButtonListener* listener;
    double overAlpha = 0;              ///< How far the over image has faded in, 0 to 1.
    double overAlphaFadeOutSpeed = 0;  ///< For each update; 0 is at once.
    double overAlphaFadeInSpeed = 0;

protected:
    [[nodiscard]] Color LabelColor() const;
    /// The tint that shows the over image at its present strength.
    [[nodiscard]] Color OverTint() const;

private:
    void InvalidateForHover();
    void FadeOverImage();
    [[nodiscard]] Point LabelPosition() const;
    void DrawPressedImage(Graphics* g);
    void DrawReleasedImage(Graphics* g);
    void DrawFrame(Graphics* g, bool down) const;
};

}  // namespace Lark
