// The scroll on which the numbers of the pillows are crossed out as they are taken away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphic/animated_image_graphic.h"
#include "graphic/particles/particles_wrapper.h"

namespace ispy {
class Layer;
class Level;
}  // namespace ispy

/// The paper is three layers of the scene; this draws what is written on it.
class RingScroll {
public:
    void Load(const SimpleXmlNode& node, const ispy::Level& scene);

    /// Does nothing once it has begun to open.
    void Open();
    [[nodiscard]] bool IsFullyOpen() const;
    void CrossNumber(int index);

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    struct Number {
        Lark::Point corner;
        bool crossed = false;
    };

    void FinishCrossing();

    ispy::Layer* closeLayer = nullptr;
    ispy::Layer* openLayer = nullptr;
    ispy::Layer* finalLayer = nullptr;
    FontStyle style;
    std::string text;
    Lark::Point textPlace;
    std::vector<Number> numbers;
    std::optional<int> beingCrossed;
    graphic::AnimatedImageGraphic stroke;
    ParticlesAutoStopWrapper sparks{"", 0};
};
