#include "minigames/tricks_search/seek_texts/highlighter.h"

#include <algorithm>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"
#include "services/xml_values.h"

namespace {

constexpr Lark::Point kTextureSize{40, 10};
constexpr Lark::Color kRim{255, 255, 0, 255};
/// Strokes that take turns wait until the flying word has landed.
constexpr float kFirstTurn = 1;

}  // namespace

Highlighter::Highlighter() {
    ImageCanvas canvas(kTextureSize.x, kTextureSize.y);
    canvas.graphics.SetColor(kRim);
    canvas.graphics.FillRect(0, 0, kTextureSize.x, kTextureSize.y);
    canvas.graphics.SetColor(Lark::Color::White);
    canvas.graphics.FillRect(1, 1, kTextureSize.x - 2, kTextureSize.y - 2);
    texture = canvas.image;
}

void Highlighter::Load(const SimpleXmlNode& node) {
    speed = node.GetFloat("speed");
    slant = node.GetFloat("shift");
    topInset = node.GetFloat("top");
    bottomInset = node.GetFloat("bottom");
    delay = node.GetFloat("delay");
    for (const SimpleXmlNode& color : node.Children("Color")) colors.push_back(XmlReadColor(color, "value"));
}

void Highlighter::Strike(std::span<const Lark::Rect> boxes, const Lark::Matrix3& toScreen) {
    if (colors.empty()) return;
    const uint32_t color = colors[Lark::GameRandBelow(static_cast<int>(colors.size()))].ToInt();
    float start = delay > 0 ? kFirstTurn : 0;
    for (const Lark::Rect& box : boxes) {
        const auto corner = [&](int x, int y, Lark::PointF shift) {
            return toScreen.TransformPoint(Lark::ToPointF({x, y}) + shift);
        };
        const Lark::PointF above{slant, topInset};
        const Lark::PointF below{-slant, -bottomInset};
        Underline line{color,
                       corner(box.x, box.y, above),
                       corner(box.Right(), box.y, above),
                       corner(box.Right(), box.Bottom(), below),
                       corner(box.x, box.Bottom(), below),
                       -start,
                       0};
        if (speed > 0) line.duration = Distance({}, ToPointF(ToPoint(line.topRight - line.topLeft))) / speed;
        if (delay > 0) start += line.duration + delay;
        underlines.push_back(line);
    }
}

void Highlighter::Update(float seconds) {
    for (Underline& line : underlines) line.elapsed += seconds;
}

bool Highlighter::IsBusy() const {
    return std::ranges::any_of(underlines,
                               [](const Underline& line) { return line.elapsed < line.duration; });
}

void Highlighter::Draw(Lark::Graphics* g) const {
    Lark::Graphics smooth(*g);
    smooth.SetBilinearFiltering(true);
    for (const Underline& line : underlines) {
        if (line.elapsed < 0) continue;
        const float grown = FloatRange{0, line.duration}.ClampedFraction(line.elapsed);
        const auto vertex = [&line](Lark::PointF at, float u, float v) {
            return Lark::TexturedVertex{at.x, at.y, u, v, line.color};
        };
        const auto topLeft = vertex(line.topLeft, 0, 0);
        const auto bottomLeft = vertex(line.bottomLeft, 0, 1);
        const auto topEnd = vertex(LerpPoint(line.topLeft, line.topRight, grown), 1, 0);
        const auto bottomEnd = vertex(LerpPoint(line.bottomLeft, line.bottomRight, grown), 1, 1);
        smooth.DrawTexturedTriangle(texture.get(), topLeft, bottomLeft, topEnd);
        smooth.DrawTexturedTriangle(texture.get(), bottomLeft, bottomEnd, topEnd);
    }
}
