// The mark that is drawn, frame by frame, around a difference that has been found.
#pragma once

#include <memory>

#include "display/transform.h"
#include "graphic/particles/particles_wrapper.h"
#include "services/game_look.h"

namespace ispy {
class Layer;
}

struct AnimationSpec {
    /// From an `Animation` element.
    static AnimationSpec Load(const SimpleXmlNode& node);
    /// Past the last frame it is the last frame's; empty without a picture.
    [[nodiscard]] Lark::Rect GetCellRect(int frame) const;

    ImageHandle sheet;  ///< Its cells are taken row by row.
    int rows = 1;
    int columns = 1;
    int frameCount = 1;
    float framesPerSecond = 0;
    float duration = 1;
    float scale = 1;  ///< Of the mark, measured by the layer that it marks.
};

class FoundAnimation {
public:
    /// `animation` is borrowed; `burst` is copied and may be null.
    FoundAnimation(const AnimationSpec& animation, const ParticlesWrapper* burst, const ispy::Layer& layer);

    void Update(float seconds);
    /// Once it has finished, its last frame stays.
    void Draw(Lark::Graphics* g) const;
    [[nodiscard]] bool IsFinished() const;

private:
    const AnimationSpec* animation;
    std::unique_ptr<ParticlesWrapper> particles;
    Lark::Transform2D transform;
    float elapsed = 0;
};
