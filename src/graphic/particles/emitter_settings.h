// What a particle file says about one emitter. The members are named after its attributes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle_system_api.h"

class SimpleXmlNode;

enum class ParticleLook { Square, Sprite, Strip };
enum class BirthArea { Rectangle, Disc, Points };
enum class ParticleBlend { Normal, Additive, Both };
enum class ParticleAnchor { Emitter, World };

/// Times are seconds, lengths pixels and angles radians, counter-clockwise. Of a pair such as `startSpeed0`
/// and `startSpeed1`, the second is the range of a random addition. The values below are those of an emitter
/// made in code; what a file leaves out is 0.
struct EmitterSettings {
    /// The settings below, with the standard sprite.
    static EmitterSettings BuiltIn(ParticleSystemAPI& host);
    /// Nothing when the element lacks one of its four groups.
    static std::optional<EmitterSettings> Load(const SimpleXmlNode& element, ParticleSystemAPI& host);

    void SetSprite(const std::string& path, ParticleSystemAPI& host);
    /// Each pixel of the mask that is not opaque black becomes a spawn point.
    void SetSpawnMask(const std::string& path, ParticleSystemAPI& host);
    /// Spawns from the places of a raster whose byte, one in every `step`, is above the threshold.
    void SetSpawnMaskFromBytes(int rows, const uint8_t* bytes, int step, int columns, uint8_t threshold);

    std::string name = "Emitter";
    int maxParticles = 1000;
    float timeForGenerate = 0.01f;
    int numGenerateParticle = 3;
    float minLifeTime = 2;
    float maxLifeTime = 3;

    ParticleLook partType = ParticleLook::Sprite;
    Lark::PointF pos;  ///< From the system's position.
    float startSize0 = 8;
    float startSize1 = 32;  ///< The other end of the range, not an addition.
    float endSize = 4;
    BirthArea typeResp = BirthArea::Rectangle;
    Lark::PointF quadRespSize{5, 5};
    float sphereRespRad = 100;
    std::vector<Lark::Point> spawnPoints;
    std::shared_ptr<const ParticleSystemAPI::Image> sprite;
    int numAnimFrame = 0;
    float animSpeed = 8;
    bool bRndStartFrame = false;
    ParticleBlend blendType = ParticleBlend::Both;
    /// At birth, on the way and at death.
    std::array<ParticleColor, 3> colors{{{1, 0.5f, 0.2f, 0}, {0.5f, 0.35f, 0.35f, 1}, {0, 0.2f, 0.5f, 0}}};
    float dtColor = 0.5f;  ///< The share of a life at which the middle colour is reached.
    float dtAlpha = 0.3f;

    float startAngleMove0 = 80 * 3.14f / 180;
    float startAngleMove1 = 20 * 3.14f / 180;
    float startSpeed0 = 10;
    float startSpeed1 = 20;
    float acceleration0 = 0.2f;
    float acceleration1 = 0.3f;
    ParticleAnchor posType = ParticleAnchor::World;
    float speedRotation = 0;
    bool bRotateMoveVector = false;

    float gravityForce = 0;
    Lark::PointF windDir{1, 0};
    float windForce = 0;
    /// Open chains of edges, measured from the system's position.
    std::vector<std::vector<Lark::PointF>> collisionPolygons;
    bool bDestroyForCollision = false;
};
