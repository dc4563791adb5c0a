#include "minigames/tricks_search/parrots/parrot_move.h"

#include <algorithm>

#include "base/random.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/graphic.h"
#include "graphic/particles/particles_wrapper.h"

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kFadeTime = 0.3f;

}  // namespace

ParrotMove::ParrotMove(graphic::Graphic& picture, ParticlesWrapper& trail, Lark::PointF from, Lark::PointF to,
                       bool last)
    : picture(&picture), trail(&trail), from(from), to(to) {
    const float delay = static_cast<float>(Lark::GameRandBelow(10'000)) * 0.0001f;
    const float landing = delay + kFlightTime;
    elapsed = -delay;
    picture.Add<graphic::AlphaEffector>({delay, delay + kFadeTime}, 255, 0);
    if (!last) picture.Add<graphic::AlphaEffector>({landing - kFadeTime, landing}, 0, 255);
    trail.SetPosition(from);
    trail.Extinguish();
}

bool ParrotMove::Update(float seconds) {
    if (elapsed > kFlightTime) {
        trail->Update(seconds);
        return !trail->IsFinished();
    }
    if (elapsed <= 0 && elapsed + seconds > 0) trail->Restart();
    elapsed += seconds;
    const float progress = std::clamp(elapsed / kFlightTime, 0.0f, 1.0f);
    picture->SetPosition(LerpPoint(from, to, graphic::modifiers::CosEaseFull(progress)));
    if (elapsed > kFlightTime) {
        trail->Stop();
    } else {
        trail->SetPosition(picture->center);
        trail->Update(seconds);
    }
    return true;
}
