#include "hidden_object_boards/controller/found_data.h"

#include <algorithm>
#include <utility>

#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"

namespace ispy {
namespace {

constexpr int kLargePicture = 70;
constexpr float kHalfPulse = 0.35f;
constexpr float kPulseStart = 0.75f;
constexpr graphic::TimeWindow kFlight{1.45f, 2.15f};

void Settle(graphic::Graphic& picture) {
    picture.FinishEffectors();
    picture.ClearEffectors();
    picture.pivot = {};
    picture.SetAlpha(255);
}

}  // namespace

Lark::PointF FoundData::GetScreenCenter() const {
    return object.level->WorldToScreen(layer->GetPosition());
}

Lark::PointF FoundData::LiftPicture() {
    layer->StopEffects(false);
    const Lark::PointF center = GetScreenCenter();
    Settle(*layer->picture);
    layer->picture->SetOffset({});
    layer->picture->SetPosition(center);
    layer->visible = false;
    object.FadeOutShadow();
    return center;
}

void FoundData::AddPulse(float start) {
    graphic::Graphic& picture = *layer->picture;
    const float peak = std::max(picture.GetWidth(), picture.GetHeight()) > kLargePicture ? 0.5f : 2;
    picture.Add<graphic::ScaleEffector>({start, start + kHalfPulse}, 1, peak);
    picture.Add<graphic::ScaleEffector>({start + kHalfPulse, start + 2 * kHalfPulse}, peak, 1);
}

DefaultFoundData::DefaultFoundData(Object& object, std::unique_ptr<ParticlesWrapper> sparks, bool circling,
                                   Lark::PointF target)
    : FoundData(object) {
    if (!layer) return;
    const Lark::PointF start = LiftPicture();
    if (sparks) particles.Attach(std::move(sparks), circling, start);
    AddPulse(kPulseStart);
    graphic::Graphic& picture = *layer->picture;
    picture.Add<graphic::MoveEffector>(kFlight, start, target,
                                       graphic::Eased<graphic::modifiers::SinExpand>());
    picture.Add<graphic::RotateEffector>(kFlight, 0, 2 * kPi);
    picture.Add<graphic::AlphaEffector>({2.0625f, kFlight.end}, 255, 0);
}

void DefaultFoundData::Update(float seconds) {
    particles.Update(seconds);
    if (layer) layer->Update(seconds);
}

void DefaultFoundData::Draw(Lark::Graphics* g) {
    if (layer) layer->Draw(g);
    particles.Draw(g);
}

BlinkOnlyFoundData::BlinkOnlyFoundData(Object& object, std::unique_ptr<ParticlesWrapper> sparks,
                                       bool circling)
    : FoundData(object) {
    if (!layer) return;
    if (sparks) particles.Attach(std::move(sparks), circling, GetScreenCenter());
    Settle(*layer->picture);
    AddPulse(kPulseStart);
}

}  // namespace ispy
