// Wipes from one picture of a text to another, from left to right, behind a travelling sparkle.
#pragma once

#include "graphic/particles/particles_wrapper.h"
#include "services/game_look.h"

class TextRevealEffect {
public:
    /// Reads the particles' "path", their way "from" and "to", and the "time".
    explicit TextRevealEffect(const SimpleXmlNode& node);

    void Start(ImageHandle oldText, ImageHandle newText, Lark::Point corner);
    /// False once the last particle has died.
    bool Update(float seconds);
    void Draw(Lark::Graphics* g);
    void Reset();
    [[nodiscard]] bool IsActive() const { return active; }
    /// The new text stands whole, though the sparkle may still fade.
    [[nodiscard]] bool HasRevealed() const { return !active || elapsed >= duration; }

private:
    ParticlesWrapper particles;
    Lark::PointF from;
    Lark::PointF to;
    float duration;
    ImageHandle oldPicture;
    ImageHandle newPicture;
    Lark::Point position;
    float elapsed = 0;
    bool active = false;
};
