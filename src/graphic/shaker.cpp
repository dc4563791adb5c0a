#include "graphic/shaker.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "display/transform.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"

Shaker::Shaker(bool commit, const SimpleXmlNode& node, Lark::PointF offset)
    : picture(GameServices::Instance().LoadImageForDisplay(node.GetString("path"), commit)),
      amplitude(node.GetFloat("amp")),
      randomness(node.GetFloat("rnd")),
      speed(node.GetFloat("speed")) {
    if (!picture) return;
    const Lark::PointF middle = ToPointF(CenterOf(picture->GetRect()));
    Lark::PointF pivot;
    if (node.HasAttribute("cx")) pivot = ToPointF(ReadXmlPoint(node, "cx", "cy"));
    if (node.GetBool("rotate_by_center")) pivot = middle;
    position = ToPointF(ToPoint(ToPointF(ReadXmlPoint(node)) + offset)) + pivot;
    toCenter = middle - pivot;
}

void Shaker::Update(float seconds) {
    const float jitter = static_cast<float>(Lark::GameRandBelow(200) - 100) / 1000;
    const float limit = std::abs(randomness * speed);
    speedJitter = std::clamp(speedJitter + jitter, -limit, limit);
    phase += (seconds + jitter * seconds) * (speedJitter + speed);
}

void Shaker::Draw(Lark::Graphics* g) const {
    Lark::Transform2D transform;
    transform.Translate(toCenter.x, toCenter.y);
    transform.RotateRadians(std::sin(phase) * kPi * amplitude);
    g->DrawImageTransformedSubpixel(picture.get(), transform, position.x, position.y);
}

ShakerList::ShakerList(bool commit, const SimpleXmlNode& node, Lark::PointF offset) {
    for (const SimpleXmlNode& child : node.Children("Shaker")) shakers.emplace_back(commit, child, offset);
}

void ShakerList::Update(float seconds) {
    for (Shaker& shaker : shakers) shaker.Update(seconds);
}

void ShakerList::Draw(Lark::Graphics* g) const {
    for (const Shaker& shaker : shakers) shaker.Draw(g);
}
