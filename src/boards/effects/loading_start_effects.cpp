#include "boards/effects/loading_start_effects.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "services/game_services.h"

namespace {

std::unique_ptr<ParticlesAutoStopWrapper> LoadStopped(const SimpleXmlNode& node) {
    auto particles =
        std::make_unique<ParticlesAutoStopWrapper>(node.GetString("path"), node.GetFloat("autostop"));
    particles->SetPosition(ReadXmlFloatPoint(node));
    particles->Stop();
    return particles;
}

}  // namespace

LoadingStartEffects::LoadingStartEffects(Handler& handler)
    : handler(&handler), fade(GameServices::Instance().GetScreenRect()) {
    const SimpleXml document("interface/loading_effects.xml");
    const SimpleXmlNode effects = document.GetRoot("LoadingStartEffects");
    oldParticles = LoadStopped(effects.GetChild("particles_time_old"));
    modernParticles = LoadStopped(effects.GetChild("particles_time_modern"));
    fade.SetColor({0, 0, 0, 0});
}

void LoadingStartEffects::Start(Era era) {
    active = era == Era::Old ? oldParticles.get() : modernParticles.get();
    active->Restart();
    fade.Add<graphic::AlphaEffector>({0, modernParticles->lifetime}, 0, 255);
}

void LoadingStartEffects::Update(float seconds) {
    if (!active) return;
    fade.UpdateEffectors(seconds);
    active->Update(seconds);
    if (active->IsStopped() && handler) std::exchange(handler, nullptr)->OnLoadingEffectsDone();
}

void LoadingStartEffects::Draw(Lark::Graphics* g) {
    if (!active) return;
    fade.Draw(g);
    active->Draw(g);
}
