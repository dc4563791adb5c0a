// The print button, and the sheet that slides up from below the screen with a proof of the type.
#pragma once

#include "graphic/image_graphic.h"

class TypeTiles;

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

class ProofPress {
public:
    /// From the `Button` element.
    ProofPress(const ispy::Level& scene, const SimpleXmlNode& node, const TypeTiles& type);

    /// The button is hidden, and so not hit, while a proof is being made.
    [[nodiscard]] bool IsButtonAt(Lark::Point point) const;
    /// Takes the last proof away first.
    void Print();
    /// True when a new proof has just come to rest.
    bool Update(float seconds);
    void Draw(Lark::Graphics* g) { sheet.Draw(g); }
    [[nodiscard]] bool IsBusy() const { return state != State::Resting; }

private:
    enum class State { Resting, SlidingOut, SlidingIn };

    void PullProof();
    void Slide(State way, Lark::PointF from, Lark::PointF to);
    void ShowButton();

    const TypeTiles& type;
    ispy::Layer* button;
    ispy::Layer* pressedButton;
    ImageHandle paper;
    graphic::SharedImageGraphic sheet{{}};
    State state = State::Resting;
};
