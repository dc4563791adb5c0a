#include "hidden_object_boards/panel/magic_sphere.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"
#include "services/random_between.h"

namespace {

constexpr float kHoverTipDelay = 0.1f;

int AsAlpha(int value) {
    return std::clamp(value, 0, 255);
}

}  // namespace

QvSphereLayer::QvSphereLayer(const SimpleXmlNode& node)
    : tag(node.GetString("tag")),
      image(GameServices::Instance().LoadImageForDisplay(node.GetString("path"))),
      additive(node.GetBool("additive")),
      speed(ToRadians(node.GetFloat("rotate"))),
      alpha(node.GetInt("alpha") != 0 ? AsAlpha(node.GetInt("alpha")) : 255),
      flickers(node.HasAttribute("alpha_range") && node.HasAttribute("time_range")),
      alphaRange{alpha, alpha} {
    if (!flickers) return;
    const Lark::Point range = ParseIntPair(node.GetString("alpha_range"));
    alphaRange = {AsAlpha(range.x), AsAlpha(range.y)};
    timeRange = ParseFloatPair(node.GetString("time_range"));
    alpha = alphaRange.x;
    StartRamp();
}

void QvSphereLayer::StartRamp() {
    rampStart = alpha;
    rampTarget = alphaRange.x + Lark::GameRandBelow(alphaRange.y - alphaRange.x);
    rampTime = RandomBetween(timeRange.x, timeRange.y);
    elapsed = 0;
}

void QvSphereLayer::Update(float seconds) {
    angle = std::fmod(angle + speed * seconds, 2 * kPi);
    if (!flickers || frozen) return;
    elapsed += seconds;
    if (elapsed > rampTime) StartRamp();
    alpha = Lark::Trunc(Lerp(static_cast<float>(rampStart), static_cast<float>(rampTarget),
                             FloatRange{0, rampTime}.Fraction(elapsed)));
}

void QvMagicSphere::Load(const SimpleXmlNode& node) {
    corner = ReadXmlPoint(node);
    for (const SimpleXmlNode& child : node.Children("Image")) layers.emplace_back(child);
    for (const SimpleXmlNode& child : node.GetChild("MagicWand").Children("Effect")) LoadWandEffect(child);
    if (node.HasChild("Counter")) counter.Load(node.GetChild("Counter"));
    if (const SimpleXmlNode area = node.GetChild("ClickArea")) {
        clickCenter = ReadXmlPoint(area);
        clickRadius = area.GetFloat("r");
    } else if (const Lark::Image* image = layers.empty() ? nullptr : layers.front().image.get()) {
        clickCenter = corner + Lark::Point{image->width / 2, image->height / 2};
        clickRadius = static_cast<float>(image->width) / 2;
    }
    sounds.LoadFromXml(node);
    showRect = ParseIntQuad(node.GetChild("ShowImage").GetString("rect"));
}

void QvMagicSphere::LoadWandEffect(const SimpleXmlNode& node) {
    const std::string tag = node.GetString("tag");
    const auto layer = std::ranges::find_if(
        layers, [&](const auto& each) { return each.tag.find(tag) != std::string::npos; });
    if (layer == layers.end()) return;
    const auto alpha = static_cast<float>(layer->alphaRange.x);
    wandEffects.push_back({static_cast<size_t>(layer - layers.begin()), layer->speed,
                           node.HasAttribute("rotate") ? ToRadians(node.GetFloat("rotate")) : layer->speed,
                           alpha, node.GetFloat("alpha", alpha)});
}

void QvMagicSphere::QueueTip() {
    if (!slideshow) counter.PushCount(false);
}

void QvMagicSphere::SetWandActive(bool on) {
    busy = on;
    for (const WandEffect& effect : wandEffects) {
        QvSphereLayer& layer = layers[effect.layer];
        layer.frozen = on;
        layer.speed = effect.restingSpeed;
        if (on || !layer.flickers) continue;
        layer.alpha = layer.alphaRange.x;
        layer.StartRamp();
    }
}

void QvMagicSphere::SetWandIntensity(float intensity) {
    for (const WandEffect& effect : wandEffects) {
        layers[effect.layer].speed = Lerp(effect.restingSpeed, effect.speed, intensity);
        layers[effect.layer].alpha = AsAlpha(Lark::Trunc(Lerp(effect.restingAlpha, effect.alpha, intensity)));
    }
}

void QvMagicSphere::AddSlideshowImage(ImageHandle image) {
    if (!image) return;
    if (!slideshow) CreateSlideshow(1, 2, 2);
    slideshow->Add(std::move(image), showRect);
}

void QvMagicSphere::Update(float seconds) {
    for (QvSphereLayer& layer : layers) layer.Update(seconds);
    if (BaseBoard::IsCurrentInPlay()) counter.Update(seconds, busy);
    if (tipDelay && (*tipDelay -= seconds) < 0) {
        tipDelay.reset();
        QueueTip();
    }
    if (slideshow) slideshow->Update(seconds);
    if (slideshow && slideshow->IsFinished()) slideshow.reset();
}

void QvMagicSphere::Draw(Lark::Graphics* g) const {
    for (const QvSphereLayer& layer : layers) {
        g->SetDrawMode(layer.additive ? Lark::DrawMode::Additive : Lark::DrawMode::Normal);
        g->SetColor({255, 255, 255, layer.alpha});
        if (layer.angle == 0) {
            g->DrawImage(layer.image.get(), corner.x, corner.y);
        } else {
            g->DrawImageRotated(layer.image.get(), corner.x, corner.y, layer.angle);
        }
    }
    g->SetDrawMode(Lark::DrawMode::Normal);
    if (slideshow) return slideshow->Draw(g, corner);
    counter.Draw(g, corner);
}

bool QvMagicSphere::HitTest(int x, int y) const {
    return Distance(ToPointF(clickCenter), ToPointF(Lark::Point{x, y})) < clickRadius;
}

void QvMagicSphere::OnMouseMove(int x, int y) {
    const bool wasHovered = std::exchange(hovered, HitTest(x, y));
    if (!hovered) return tipDelay.reset();
    if (!wasHovered) sounds.PlayHover();
    if (!tipDelay) tipDelay = kHoverTipDelay;
}

void QvMagicSphere::OnMouseDown(int x, int y) {
    if (!HitTest(x, y)) return;
    QueueTip();
    BaseBoard* board = BaseBoard::Current();
    if (std::exchange(firstClick, false) && board && board->HasTutorial("first_counter", true))
        board->ShowTutorial("first_counter", false);
}
