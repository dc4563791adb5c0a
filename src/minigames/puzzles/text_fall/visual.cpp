#include "minigames/puzzles/text_fall/visual.h"

#include <algorithm>

#include "base/text.h"
#include "display/graphics.h"
#include "graphic/effectors.h"
#include "ui/fonts/image_font.h"

namespace textfall {

Visual::Visual(const WordRecord& word, Lark::Font& plainFont, float size, const Lark::Color& decoyColor)
    : word(word),
      plainSize{plainFont.StringWidthA(word.text), plainFont.GetHeight()},
      font(plainFont.Duplicate()) {
    color = word.correct ? word.color : decoyColor;
    scale = {size, size};
    if (auto* scalable = dynamic_cast<Lark::ImageFont*>(font.get())) {
        // A new word each second or so: scaling the whole sheet each time would cost frames.
        scalable->SetScale(size);
        scalable->LimitGlyphs(Lark::Utf8ToWide(word.text));
    }
}

void Visual::FlyTo(Lark::PointF target, const ParticlesWrapper& trail) {
    destination = target;
    Add<graphic::MoveEffector>({0, 1}, GetCenterWithOffset(), target,
                               graphic::Eased<graphic::modifiers::SinExpand>());
    particles.AddBurst(trail, GetCenterWithOffset());
}

Lark::Rect Visual::GetReach() const {
    const Lark::Rect box = GetScreenRect();
    if (!destination) return box;
    const Lark::PointF shift = *destination - GetCenterWithOffset();
    const Lark::Rect there = box.Translated(Lark::Trunc(shift.x), Lark::Trunc(shift.y));
    const int left = std::min(box.x, there.x);
    const int top = std::min(box.y, there.y);
    return {left, top, std::max(box.Right(), there.Right()) - left, std::max(box.Bottom(), there.Bottom()) - top};
}

void Visual::Update(float seconds) {
    UpdateEffectors(seconds);
    particles.MoveAllTo(GetCenterWithOffset());
    particles.UpdateAll(seconds);
}

void Visual::Draw(Lark::Graphics* g) {
    g->SetFont(font.get());
    g->SetColor(color);
    g->DrawJustifiedText(word.text, Lark::Trunc(GetCenterWithOffset().x),
                         Lark::Trunc(GetDrawPosition().y) + font->GetAscent());
    // The context must not keep a font that goes with this word.
    g->SetFont(nullptr);
    particles.DrawAll(g);
}

}  // namespace textfall
