// The base of every board, menu and menu dialog: a background, buttons read from XML, and a slide that
// brings the widget in from an edge of the screen and takes it out again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/game_look.h"
#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

class FourStateButton;
class SimpleXml;

class CommonMenuWidget : public Lark::Widget, public Lark::ButtonListener {
public:
    /// A new widget stands a whole screen away, on a side chosen at random.
    explicit CommonMenuWidget(GameServices& game);

    // The answers of a `ConfirmDialog` that this widget opened.
    virtual void OnConfirmAccepted() {}
    virtual void OnConfirmRejected() {}

    [[nodiscard]] virtual bool IsTransitionActive() const { return progress > 0; }

    void Update() override;
    /// A widget that lost the focus while it was closing is finished as soon as it has it back.
    void OnFocusGained() override;
    void OnFocusLost() override;

    GameServices& game;

protected:
    /// The slide out has ended. Repeats on every update until the widget is removed.
    virtual void OnTransitionFinished() {}
    /// One step of the slide, after which `Resize` lays the children out again.
    void UpdateTransition();
    /// Makes a widget that has closed ready to slide in once more.
    void RewindTransition();

    void LoadBackground(const std::string& path);
    /// Where the background's top-left corner is at this point of the slide.
    [[nodiscard]] Lark::Point GetBackgroundCorner() const;
    /// The place is measured from the background's corner.
    void PlaceWidget(Lark::Widget* child, int atX, int atY) const;
    /// Also gives the button the size of its normal picture.
    void PlaceButton(FourStateButton* button, int atX, int atY) const;

    /// From a top-level element with "x", "y", "color", "font" and a `path` child that names the "normal",
    /// "hover", "pressed" and "disabled" pictures. What it lacks comes from the default look.
    std::unique_ptr<FourStateButton> CreateButtonFromXml(std::string_view labelId, Lark::Point& place,
                                                         const SimpleXml& document, int buttonId,
                                                         std::string_view elementName);

    ImageHandle background;
    /// Where the background's corner comes to rest. Without it the background is centred.
    std::optional<Lark::Point> anchor;
    float progress = 0;    ///< Seconds of the slide between the widget and its place.
    bool closing = false;  ///< Setting it starts the slide out.
    bool finished = false;

private:
    Lark::Point direction;
    bool finishPending = false;
};
