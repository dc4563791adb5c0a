// A playing card that can be turned over, and a pack of them.
#pragma once

#include <memory>
#include <vector>

#include "graphic/image_graphic.h"
#include "graphic/particles/particles_wrapper.h"

class CardGraphic {
public:
    /// `card` names the face. `pack` has "back", "flop_time", "initial_scale" and the particles.
    CardGraphic(const SimpleXmlNode& card, const SimpleXmlNode& pack, int value);

    [[nodiscard]] bool IsFaceUp() const { return faceUp; }
    /// Both sides get the card's scale.
    void SetFaceUp(bool up);
    graphic::Graphic& GetVisibleSide() { return faceUp ? face : back; }
    void SetPosition(Lark::PointF center);
    void PlaceParticles();

    /// The visible side changes half way through.
    void StartFlip(float delay);
    [[nodiscard]] bool IsAtRest() const;
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    const int value;  ///< From 0 to 12.
    const float scale;

private:
    graphic::Graphic& GetHiddenSide() { return faceUp ? back : face; }

    graphic::ImageGraphic face;
    graphic::ImageGraphic back;
    float flipTime;
    bool faceUp = false;
    graphic::EffectorHandle firstHalf;
    graphic::EffectorHandle secondHalf;
    ParticlesWrapper selectedParticles;
    ParticlesAutoStopWrapper flipEndParticles;
};

namespace cards_cf_trick {

struct CardGraphicsCollection {
    /// One card for each `card` child.
    explicit CardGraphicsCollection(const SimpleXmlNode& node);

    std::vector<std::unique_ptr<CardGraphic>> cards;
};

}  // namespace cards_cf_trick
