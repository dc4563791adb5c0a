// One word of the falling-words game on the screen.
#pragma once

#include <memory>
#include <optional>

#include "display/font.h"
#include "graphic/graphic.h"
#include "graphic/particles/particle_lists.h"
#include "minigames/puzzles/text_fall/words.h"

namespace textfall {

class Visual : public graphic::Graphic {
public:
    /// It keeps a copy of the font scaled for its text. A listed word has its own colour instead of
    /// `decoyColor`.
    Visual(const WordRecord& word, Lark::Font& plainFont, float size, const Lark::Color& decoyColor);

    [[nodiscard]] int GetWidth() const override { return plainSize.x; }
    [[nodiscard]] int GetHeight() const override { return plainSize.y; }
    /// Moves there within a second, with a copy of the particles following it.
    void FlyTo(Lark::PointF target, const ParticlesWrapper& trail);
    /// Where it stands, and all that it passes over on its way once it flies to its picture or falls away.
    [[nodiscard]] Lark::Rect GetReach() const;

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;

    const WordRecord& word;
    float expiry = 0;  ///< On the visualizer's clock.

private:
    std::optional<Lark::PointF> destination;
    Lark::Point plainSize;
    std::unique_ptr<Lark::Font> font;
    TParticlesWrapperVector particles;
};

}  // namespace textfall
