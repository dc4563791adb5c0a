// The particle engine: a system of emitters, read from a ".ps" file. It draws only through its host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle.h"

struct ParticleEmitter : EmitterSettings {
    void Update(float seconds, Lark::PointF systemPosition);
    void Draw(Lark::PointF systemPosition, ParticleSystemAPI& host);
    void ClearParticles() { particles.clear(); }
    [[nodiscard]] Lark::PointF GetOrigin(Lark::PointF systemPosition) const;

    std::vector<Particle> particles;  ///< The oldest first; it is drawn last.
    float generationTimer = 0;
};

struct ParticleSystem {
    /// Nothing when the file does not load.
    static std::optional<ParticleSystem> Load(const std::string& path, ParticleSystemAPI& host);
    /// The same settings and sprites, without particles, and never mandatory.
    [[nodiscard]] ParticleSystem CloneFor() const;

    void Update(float hundredthsOfASecond);
    /// Draws nothing unless it is forced or mandatory. The first emitter ends up on top.
    void Draw(ParticleSystemAPI& host, bool force);
    [[nodiscard]] size_t CountParticles() const;

    Lark::PointF position;
    std::vector<ParticleEmitter> emitters;
    bool mandatory = false;  ///< It is part of the game, not eye candy.
};
