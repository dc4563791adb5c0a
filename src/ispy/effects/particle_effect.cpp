#include "ispy/effects/particle_effect.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "ispy/layer.h"

namespace ispy {
namespace {

/// Stands for a "stop" that is not positive.
constexpr float kDefaultLifetime = 1;

}  // namespace

void ParticleEffect::Load(const SimpleXmlNode& node) {
    Effect::Load(node);
    path = node.GetString("path");
    offset = ReadXmlFloatPoint(node);
    onScreen = node.GetString("align").find("screen") != std::string::npos;
    delay = node.GetFloat("start");
    if (node.HasAttribute("stop"))
        lifetime = node.GetFloat("stop") > 0 ? node.GetFloat("stop") : kDefaultLifetime;
}

void ParticleEffect::Start() {
    Layer* layer = GetTargetLayer();
    if (!layer || (particles && !particles->IsFinished())) return;
    Effect::Start();
    elapsed = 0;
    particles = lifetime ? std::make_unique<ParticlesAutoStopWrapper>(path, *lifetime)
                         : std::make_unique<ParticlesWrapper>(path);
    particles->SetPosition(offset + (onScreen ? levelOffset : layer->GetPosition()));
    if (onScreen) particles->CenterOnScreen();
    layer->AddEffect(this);
}

void ParticleEffect::Update(float seconds) {
    elapsed += seconds;
    if (particles && delay <= elapsed) particles->Update(seconds);
}

void ParticleEffect::Draw(Lark::Graphics* g) {
    if (particles && delay < elapsed) particles->Draw(g);
}

void ParticleEffect::Stop() {
    elapsed = 0;
    if (particles) particles->Extinguish();
}

void ParticleEffect::Finish() {
    elapsed = 0;
    if (particles) particles->Stop();
}

bool ParticleEffect::IsFinished() const {
    return !particles || (delay < elapsed && particles->IsFinished());
}

}  // namespace ispy
