// The figure of the dog scene. It hides until the pointer has lingered long enough at its hiding place.
#pragma once

#include "display/geometry.h"
#include "graphic/animated_image_graphic.h"

class SimpleXmlNode;

class DogFigure {
public:
    enum class State { Hidden, Appear, Idle };

    /// From a `Figure` element: "threshold" in seconds, "fps" and "click_color"; an `Image` for each frame;
    /// the rectangle `Lair`; and `Appear`, the move from the lair's middle to "x", "y" within "time".
    explicit DogFigure(const SimpleXmlNode& node);

    void Update(float seconds, Lark::Point pointer);
    void Draw(Lark::Graphics* g);
    void ShowClicked() { picture.SetColor(clickColor); }

    [[nodiscard]] State GetState() const { return state; }
    [[nodiscard]] bool IsHidden() const { return state == State::Hidden; }

private:
    graphic::AnimatedImageGraphic picture;
    Lark::Rect lair;
    float threshold;
    float lingered = 0;
    State state = State::Hidden;
    graphic::EffectorHandle appearEffector;
    graphic::EffectorHandle idleEffector;
    Lark::Color clickColor;
};
