#include "graphic/particles/particles_wrapper.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "graphic/particles/particle_host.h"
#include "services/game_services.h"
#include "services/player_profile.h"

namespace {

/// Polygons are drawn on a canvas whose middle stands for the system's position.
constexpr Lark::PointF kCanvasMiddle{512, 384};
/// Files are tuned to delays that last this much longer than they say.
constexpr float kExtraDelay = 0.2f;

}  // namespace

ParticlesWrapper::ParticlesWrapper(const std::string& path) {
    if (path.empty()) return;
    ParticleRavIveAPI host;
    system = ParticleSystem::Load(path, host).value_or(ParticleSystem{});
    for (ParticleEmitter& emitter : system.emitters) {
        savedLimits.push_back(emitter.maxParticles);
        for (auto& polygon : emitter.collisionPolygons) {
            for (Lark::PointF& point : polygon) point -= kCanvasMiddle;
        }
    }
}

ParticlesWrapper::ParticlesWrapper(const ParticlesWrapper& prototype)
    : system(prototype.system.CloneFor()), savedLimits(prototype.savedLimits), stopped(true) {
    Start();
}

std::unique_ptr<ParticlesWrapper> ParticlesWrapper::Clone() const {
    return std::make_unique<ParticlesWrapper>(*this);
}

void ParticlesWrapper::Update(float seconds) {
    system.Update(seconds * 100);
    age += seconds;
}

void ParticlesWrapper::Draw(Lark::Graphics* g) {
    ParticleRavIveAPI host(g);
    system.Draw(host, !GameServices::Instance().GetProfile().disableEyeCandies);
}

void ParticlesWrapper::Start() {
    if (!std::exchange(stopped, false)) return;
    for (size_t index = 0; index < savedLimits.size(); ++index)
        system.emitters[index].maxParticles = savedLimits[index];
}

void ParticlesWrapper::Stop() {
    if (!std::exchange(stopped, true)) SetEmitterLimit(0);
}

void ParticlesWrapper::Restart() {
    ClearParticles();
    Start();
    age = 0;
}

void ParticlesWrapper::ClearParticles() {
    for (ParticleEmitter& emitter : system.emitters) emitter.ClearParticles();
}

void ParticlesWrapper::Extinguish() {
    ClearParticles();
    Stop();
}

void ParticlesWrapper::SetEmitterLimit(int limit) {
    for (ParticleEmitter& emitter : system.emitters) emitter.maxParticles = limit;
}

void ParticlesWrapper::CenterOnScreen() {
    system.position += ToPointF(CenterOf(GameServices::Instance().GetScreenRect()));
}

void ParticlesWrapper::MoveTo(Lark::PointF position) {
    for (ParticleEmitter& emitter : system.emitters) {
        for (Particle& particle : emitter.particles) particle.position += position - emitter.pos;
        emitter.pos = position;
    }
}

void ParticlesWrapper::SetSpawnPointsOnRectBorders(std::span<const Lark::Rect> rects) {
    if (system.emitters.empty()) return;
    const Lark::Rect reach = ScaleRectAboutCenter(GameServices::Instance().GetScreenRect(), 4, 4);
    std::vector<Lark::Point>& points = system.emitters.front().spawnPoints;
    points.clear();
    for (const Lark::Rect& rect : rects) {
        const Lark::Rect border = rect.Intersection(reach);
        for (int x = border.x; x < border.Right(); ++x)
            points.insert(points.end(), {{x, border.y}, {x, border.Bottom()}});
        for (int y = border.y; y < border.Bottom(); ++y)
            points.insert(points.end(), {{border.x, y}, {border.Right(), y}});
    }
}

std::unique_ptr<ParticlesAutoStopWrapper> ParticlesAutoStopWrapper::LoadFromXml(const SimpleXmlNode& node) {
    return std::make_unique<ParticlesAutoStopWrapper>(node.GetString("path"), node.GetFloat("stop"));
}

std::unique_ptr<ParticlesWrapper> ParticlesAutoStopWrapper::Clone() const {
    return std::make_unique<ParticlesAutoStopWrapper>(*this, lifetime);
}

void ParticlesAutoStopWrapper::Update(float seconds) {
    ParticlesWrapper::Update(seconds);
    if (lifetime <= age) Stop();
}

ParticlesDelayWrapper::ParticlesDelayWrapper(const ParticlesWrapper& prototype, float lifetime, float delay)
    : ParticlesAutoStopWrapper(prototype, lifetime), delay(delay + kExtraDelay) {
    Stop();
}

void ParticlesDelayWrapper::Update(float seconds) {
    if (delay < 0) return ParticlesAutoStopWrapper::Update(seconds);
    delay -= seconds;
    if (delay <= 0) Restart();
}

std::unique_ptr<ParticlesWrapper> CreateParticlesWrapperFromXml(const SimpleXmlNode& node) {
    return std::make_unique<ParticlesWrapper>(node.GetString("path"));
}

void ParticleHighlight::LoadFromXml(const SimpleXmlNode& node) {
    wrapper = ParticlesWrapper(node.GetString("path"));
    wrapper.Stop();
    density = node.GetFloat("particles_highlight_mutliply");  // Data files spell it this way.
}

void ParticleHighlight::ShowAroundRect(const Lark::Rect& rect) {
    if (wrapper.system.emitters.empty()) return;
    wrapper.SetSpawnPointsOnRectBorder(FitRectInside(rect, GameServices::Instance().GetScreenRect()));
    wrapper.Start();
    wrapper.SetEmitterLimit(Lark::Trunc(2 * (static_cast<double>(rect.width) + rect.height) * density));
}
