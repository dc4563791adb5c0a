#include "graphic/particles/particle_system.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "base/xml/simple_xml.h"

namespace {

/// Whatever a file asks for; more would only stall the game.
constexpr int kMostParticles = 20'000;

}  // namespace

Lark::PointF ParticleEmitter::GetOrigin(Lark::PointF systemPosition) const {
    return posType == ParticleAnchor::Emitter ? pos + systemPosition : Lark::PointF{};
}

void ParticleEmitter::Update(float seconds, Lark::PointF systemPosition) {
    generationTimer += seconds;
    if (timeForGenerate <= generationTimer) {
        generationTimer = 0;
        if (std::ssize(particles) + numGenerateParticle <= std::min(maxParticles, kMostParticles)) {
            for (int born = 0; born < numGenerateParticle; ++born)
                particles.push_back(Particle::Spawn(*this, systemPosition));
        }
    }

    const Lark::PointF origin = GetOrigin(systemPosition);
    auto kept = particles.begin();
    for (Particle& particle : particles) {
        if (particle.Update(seconds, *this, origin, systemPosition)) *kept++ = particle;
    }
    particles.erase(kept, particles.end());
}

void ParticleEmitter::Draw(Lark::PointF systemPosition, ParticleSystemAPI& host) {
    const auto drawPass = [&](Lark::DrawMode mode) {
        host.SetDrawMode(mode);
        std::for_each(particles.rbegin(), particles.rend(),
                      [&](Particle& particle) { particle.Draw(*this, GetOrigin(systemPosition), host); });
    };
    if (blendType != ParticleBlend::Additive) drawPass(Lark::DrawMode::Normal);
    if (blendType != ParticleBlend::Normal) drawPass(Lark::DrawMode::Additive);
    host.SetDrawMode(Lark::DrawMode::Normal);
}

std::optional<ParticleSystem> ParticleSystem::Load(const std::string& path, ParticleSystemAPI& host) {
    std::printf("Loading Particle System from [%s]...\n", path.c_str());
    const SimpleXml xml(path);
    if (!xml.IsOk()) return {};

    const SimpleXmlNode root = xml.GetFirstRoot();
    ParticleSystem system{.mandatory = root.GetBool("mandatory")};
    for (const SimpleXmlNode& element : root.LeadingElements()) {
        if (element.GetName() != "ParticleEmitter") continue;
        if (auto settings = EmitterSettings::Load(element, host)) {
            std::printf("  AddEmitter [%s]\n", settings->name.c_str());
            system.emitters.push_back({std::move(*settings)});
        }
    }
    return system;
}

ParticleSystem ParticleSystem::CloneFor() const {
    ParticleSystem clone{.position = position};
    for (const EmitterSettings& settings : emitters) clone.emitters.push_back({settings});
    return clone;
}

void ParticleSystem::Update(float hundredthsOfASecond) {
    for (ParticleEmitter& emitter : emitters) emitter.Update(hundredthsOfASecond * 0.01f, position);
}

void ParticleSystem::Draw(ParticleSystemAPI& host, bool force) {
    if (!force && !mandatory) return;
    std::for_each(emitters.rbegin(), emitters.rend(),
                  [&](ParticleEmitter& emitter) { emitter.Draw(position, host); });
}

size_t ParticleSystem::CountParticles() const {
    size_t count = 0;
    for (const ParticleEmitter& emitter : emitters) count += emitter.particles.size();
    return count;
}
