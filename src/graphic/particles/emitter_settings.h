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
/// and `startSpeed1`, the second is the range of a random addition.
struct EmitterSettings {
    /// Nothing when the element lacks one of its four groups.
    static std::optional<EmitterSettings> Load(const SimpleXmlNode& element, ParticleSystemAPI& host);

    void SetSprite(const std::string& path, ParticleSystemAPI& host);
    /// Each pixel of the mask that is not opaque black becomes a spawn point.
    void SetSpawnMask(const std::string& path, ParticleSystemAPI& host);
    /// Spawns from the places of a raster whose byte, one in every `step`, is above the threshold.
    void SetSpawnMaskFromBytes(int rows, const uint8_t* bytes, int step, int columns, uint8_t threshold);

    std::string name;
    int maxParticles = 0;
    float timeForGenerate = 0;
    int numGenerateParticle = 0;
    float minLifeTime = 0;
    float maxLifeTime = 0;

    ParticleLook partType = ParticleLook::Sprite;
    Lark::PointF pos;  ///< From the system's position.
    float startSize0 = 0;
    float startSize1 = 0;  ///< The other end of the range, not an addition.
    float endSize = 0;
    BirthArea typeResp = BirthArea::Rectangle;
    Lark::PointF quadRespSize;
    float sphereRespRad = 0;
    std::vector<Lark::Point> spawnPoints;
    std::shared_ptr<const ParticleSystemAPI::Image> sprite;
    int numAnimFrame = 0;
    float animSpeed = 0;
    bool bRndStartFrame = false;
    ParticleBlend blendType = ParticleBlend::Both;
    std::array<ParticleColor, 3> colors{};  ///< At birth, on the way and at death.
    float dtColor = 0;                      ///< The share of a life at which the middle colour is reached.
    float dtAlpha = 0;

    float startAngleMove0 = 0;
    float startAngleMove1 = 0;
    float startSpeed0 = 0;
    float startSpeed1 = 0;
    float acceleration0 = 0;
    float acceleration1 = 0;
    ParticleAnchor posType = ParticleAnchor::World;
    float speedRotation = 0;
    bool bRotateMoveVector = false;

    float gravityForce = 0;
    Lark::PointF windDir;
    float windForce = 0;
    /// Open chains of edges, measured from the system's position.
    std::vector<std::vector<Lark::PointF>> collisionPolygons;
    bool bDestroyForCollision = false;
};
