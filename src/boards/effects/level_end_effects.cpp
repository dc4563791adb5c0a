#include "boards/effects/level_end_effects.h"

#include "boards/board_handlers.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "services/game_services.h"

namespace {

constexpr graphic::TimeWindow kAppearing{0, 1};
constexpr graphic::TimeWindow kVanishing{2.5f, 3.5f};
constexpr float kSparkleTime = 1;

}  // namespace

BannerEffect::BannerEffect(const std::string& picture) : banner{CreateImageGraphic(picture), {}} {
    banner.picture->SetPosition(ToPointF(CenterOf(GameServices::Instance().GetScreenRect())));
}

void BannerEffect::Start() {
    state = State::Running;
    banner.picture->Add<graphic::AlphaEffector>(kAppearing, 0, 255);
    banner.picture->Add<graphic::ScaleAdvEffector>(kAppearing, Lark::PointF{0.5f, 0.5f}, Lark::PointF{1, 1},
                                                   graphic::Eased<graphic::modifiers::SinExpand>());
}

void BannerEffect::Update(float seconds) {
    if (!IsRunning()) return;
    banner.picture->UpdateEffectors(seconds);
    banner.UpdateParticles(seconds);
    if (!banner.picture->AreEffectorsDone()) return;
    state = State::Done;
    ReportDone();
}

LevelFinishedEffect::LevelFinishedEffect(LevelFinishedEffectHandler& handler)
    : BannerEffect(kBanner), handler(handler) {}

void LevelFinishedEffect::Start() {
    BannerEffect::Start();
    banner.picture->Add<graphic::AlphaEffector>(kVanishing, 255, 0);
    banner.AddParticles(std::make_unique<ParticlesAutoStopWrapper>("ps/level_finished.ps", kSparkleTime));
}

void LevelFinishedEffect::Draw(Lark::Graphics* g) {
    if (IsRunning()) banner.Draw(g);
}

void LevelFinishedEffect::ReportDone() {
    handler.OnLevelFinishedEffectDone();
}

TimeUpEffect::TimeUpEffect(TimeUpEffectHandler& handler)
    : BannerEffect("interface/time_up"), handler(handler) {}

void TimeUpEffect::Draw(Lark::Graphics* g) {
    if (IsRunning() || IsDone()) banner.Draw(g);
}

void TimeUpEffect::ReportDone() {
    handler.OnTimeUpEffectDone();
}
