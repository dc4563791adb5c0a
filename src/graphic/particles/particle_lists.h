// Particle systems that are run together, and prototypes that are copied for each burst.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphic/particles/particles_wrapper.h"

class TParticlesWrapperVector : public std::vector<std::unique_ptr<ParticlesWrapper>> {
public:
    /// Adds a fresh copy of the prototype at that place.
    ParticlesWrapper& AddBurst(const ParticlesWrapper& prototype, Lark::PointF position);

    void MoveAllTo(Lark::PointF position);
    void UpdateAll(float seconds);
    void DrawAll(Lark::Graphics* g) const;
    void StopAll();
    void RemoveFinished();
};

/// `count` systems of one file.
TParticlesWrapperVector ParticlesWrapperVector(const std::string& path, int count);
TParticlesWrapperVector ParticlesAutoStopWrapperVector(const std::string& path, int count, float lifetime);
/// One system for each `Particle` child, around the middle of the screen.
TParticlesWrapperVector DifferentParticlesWrapperVector(const SimpleXmlNode& node);

/// Prototypes of bursts: one for each child of the given name, from its "path" and "autostop".
class TDifferentParticlesWrapperVector : public TParticlesWrapperVector {
public:
    TDifferentParticlesWrapperVector(const SimpleXmlNode& node, std::string_view childName = "explosion",
                                     std::vector<std::string> typeNames = {});

    /// A burst for a piece of that type: the prototype in the type's place, or else the first. Null without
    /// any.
    [[nodiscard]] std::unique_ptr<ParticlesWrapper> CreateFor(std::string_view typeName,
                                                              Lark::PointF position) const;

private:
    std::vector<std::string> typeNames;
};

/// Bursts at random places of the screen.
class Fireworks {
public:
    /// Reads the `particle` children, "constant_time", "random_time" and "max".
    explicit Fireworks(const SimpleXmlNode& node);

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const { bursts.DrawAll(g); }

private:
    TDifferentParticlesWrapperVector prototypes;
    TParticlesWrapperVector bursts;
    float constantTime;
    float randomTime;
    int mostBursts;
    float untilNextBurst = 0;
    int burstCount = 0;
};
