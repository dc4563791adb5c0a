#include "hidden_object_boards/panel/mana_flask.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/interface_graphics.h"
#include "graphic/spline_effector.h"
#include "hidden_object_boards/panel/recharge_buttons.h"

namespace {

constexpr float kStartHintTime = 2;
constexpr float kTrailTime = 1.2f;
constexpr float kSurfacePace = 0.1f;

}  // namespace

QvManaFlask::Part::Part(const SimpleXmlNode& flask, const char* element)
    : picture(GameServices::Instance().LoadImageForDisplay(flask.GetChild(element).GetString("path"))),
      place(ReadXmlPoint(flask) + ReadXmlPoint(flask.GetChild(element))) {}

QvManaFlask::QvManaFlask(const SimpleXmlNode& node)
    : shape(node, "Mana"),
      glass(node, "Kolba"),
      screws(node, "Screws"),
      emptyY(node.GetInt("min")),
      fullY(node.GetInt("max")),
      snapThreshold(node.GetFloat("threshold")),
      fillSpeed(node.GetFloat("speed")),
      bubbles(node.GetChild("Particles").GetString("bubbles")),
      surface(node.GetChild("Particles").GetString("level")),
      liquid(shape.picture ? shape.picture->width : 0, shape.picture ? shape.picture->height : 0),
      startHint(node.GetChild("StartHint").GetString("path"), node.GetChild("StartHint").GetFloat("stop")),
      startHintTrail(node.GetChild("StartHint").GetString("path2")),
      sparkPrototype(node.GetChild("FlyingMana").GetString("path")),
      sparkSeconds(node.GetChild("FlyingMana").GetFloat("time")),
      sparkInterval(node.GetChild("FlyingMana").GetFloat("threshold")) {
    bubbles.SetPositionInt(ReadXmlPoint(node.GetChild("Particles")));
    startHint.SetPositionInt(
        shape.place + Lark::Point{liquid.image->width / 2, ReadXmlPoint(node.GetChild("StartHint")).y});
    startHint.Extinguish();
    startHintTrail.Extinguish();
    for (const SimpleXmlNode& spline : node.GetChild("FlyingMana").Children("Spline"))
        sparkPaths.emplace_back().LoadFromFile(spline.GetString("path"));
}

void QvManaFlask::TakePenalty() {
    GameServices::Instance().PlaySound("magic_dec");
    mana.AddMana(-mana.penalty);
}

void QvManaFlask::Credit(float amount) {
    GameServices::Instance().PlaySound("magic_add");
    pendingCredits.push_back({clock + sparkSeconds, Lark::Trunc(mana.bonus * amount)});
}

void QvManaFlask::StartSpark(Lark::Point from) {
    if (sparkPaths.empty() || (lastSpark && clock - *lastSpark < sparkInterval)) return;
    lastSpark = clock;
    im::NaturalCubicSpline path = sparkPaths[Lark::GameRandBelow(static_cast<int>(sparkPaths.size()))];
    path.InsertPoint(from, 0);
    sparks.push_back(std::make_unique<graphic::ParticleGraphic>(sparkPrototype.Clone()));
    sparks.back()->Add<graphic::MoveAlongSplineEffector>({0, sparkSeconds}, path);
}

void QvManaFlask::RestartStartHint() {
    startHint.Restart();
    startHintTrail.Restart();
    startHintTrail.SetPosition({-100, -100});
    startHintSeconds = kStartHintTime;
}

void QvManaFlask::Update(float seconds) {
    bubbles.Update(seconds);
    surface.Update(seconds * kSurfacePace);
    UpdateStartHint(seconds);
    clock += seconds;
    for (; !pendingCredits.empty() && pendingCredits.front().dueTime <= clock; pendingCredits.pop_front())
        mana.AddMana(static_cast<float>(pendingCredits.front().amount));
    UpdateFill(seconds);
    for (const auto& spark : sparks) {
        spark->Update(seconds);
        if (spark->AreEffectorsDone()) spark->wrapper->Stop();
    }
    std::erase_if(sparks, [](const auto& spark) { return spark->wrapper->IsFinished(); });
}

void QvManaFlask::UpdateStartHint(float seconds) {
    if (startHintSeconds > 0 && (startHintSeconds -= seconds) < kTrailTime) {
        startHint.Stop();
        startHintTrail.SetPosition(
            LerpPoint(startHint.system.position, ToPointF(hintButtonPoint), startHintSeconds / kTrailTime));
        if (startHintSeconds <= 0) startHintTrail.Stop();
    }
    startHint.Update(seconds);
    startHintTrail.Update(seconds);
}

void QvManaFlask::UpdateFill(float seconds) {
    const float target = GetManaShare();
    const float gap = target - fill.value_or(target);
    const float step = std::abs(fillSpeed * seconds);
    fill = std::abs(gap) > snapThreshold && fill ? *fill + std::clamp(gap, -step, step) : target;
}

void QvManaFlask::ComposeLiquid() {
    Lark::MemoryImage& picture = *liquid.image;
    const int line = Lark::Trunc(
        Lerp(static_cast<float>(emptyY), static_cast<float>(fullY), fill.value_or(GetManaShare())));
    picture.SetBits(shape.picture->ReadBits(), picture.width, picture.height, false);
    picture.MarkBitsChanged();
    bubbles.Draw(&liquid.graphics);
    std::fill_n(picture.GetBits(), std::clamp(line, 0, picture.height) * picture.width, 0);
    picture.MarkBitsChanged();
    surface.MoveTo(ToPointF(Lark::Point{picture.width / 2, line}));
    surface.Draw(&liquid.graphics);
    ApplyAlphaMask(picture, *shape.picture);
}

void QvManaFlask::Draw(Lark::Graphics* g) {
    InterfaceGraphics tinted(*g);
    if (shape.picture && shape.picture->PixelCount() > 0) {
        ComposeLiquid();
        tinted.DrawImage(liquid.image.get(), shape.place.x, shape.place.y);
    }
    for (const Part* part : {&glass, &screws})
        tinted.DrawImage(part->picture.get(), part->place.x, part->place.y);
}

void QvManaFlask::DrawParticles(Lark::Graphics* g) {
    startHint.Draw(g);
    startHintTrail.Draw(g);
    DrawGraphicList(sparks, g);
}
