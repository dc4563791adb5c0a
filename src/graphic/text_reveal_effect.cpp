#include "graphic/text_reveal_effect.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"

TextRevealEffect::TextRevealEffect(const SimpleXmlNode& node)
    : particles(node.GetString("path")),
      from(ParseFloatPair(node.GetString("from"))),
      to(ParseFloatPair(node.GetString("to"))),
      duration(node.GetFloat("time")) {
    particles.Stop();
}

void TextRevealEffect::Start(ImageHandle oldText, ImageHandle newText, Lark::Point corner) {
    oldPicture = std::move(oldText);
    newPicture = std::move(newText);
    position = corner;
    elapsed = 0;
    active = true;
    particles.Start();
    particles.SetPosition(from);
}

bool TextRevealEffect::Update(float seconds) {
    if (active) {
        elapsed += seconds;
        if (elapsed > duration) particles.Stop();
        particles.SetPosition(LerpPoint(from, to, FloatRange{0, duration}.ClampedFraction(elapsed)));
    }
    particles.Update(seconds);
    if (particles.IsFinished()) Reset();
    return active;
}

void TextRevealEffect::Draw(Lark::Graphics* g) {
    const auto edgeOf = [this](const ImageHandle& picture) {
        return Lark::Trunc(static_cast<float>(picture->width) *
                           FloatRange{0, duration}.ClampedFraction(elapsed));
    };
    if (oldPicture) {
        const int edge = edgeOf(oldPicture);
        g->DrawImage(oldPicture.get(), position.x + edge, position.y,
                     {edge, 0, oldPicture->width - edge, oldPicture->height});
    }
    if (newPicture)
        g->DrawImage(newPicture.get(), position.x, position.y,
                     {0, 0, edgeOf(newPicture), newPicture->height});
    particles.Draw(g);
}

void TextRevealEffect::Reset() {
    oldPicture.Release();
    newPicture.Release();
    active = false;
}
