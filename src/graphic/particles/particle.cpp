#include "graphic/particles/particle.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"

namespace {

using Lark::PointF;

constexpr float kRandMax = Lark::kGameRandMax;
constexpr int kHalfRandMax = Lark::kGameRandMax / 2;
constexpr size_t kAlpha = 3;

float RandomShare() {
    return static_cast<float>(Lark::GameRand()) / kRandMax;
}

float RandomAroundZero() {
    return static_cast<float>(Lark::GameRand() - kHalfRandMax) / kRandMax;
}

PointF RandomBirthplace(const EmitterSettings& emitter) {
    if (emitter.typeResp == BirthArea::Rectangle) {
        return {RandomAroundZero() * emitter.quadRespSize.x, RandomAroundZero() * emitter.quadRespSize.y};
    }
    if (emitter.typeResp == BirthArea::Disc) {
        const float angle = RandomShare() * 3.14f * 2;
        return PointF{std::cos(angle), std::sin(angle)} * (RandomShare() * emitter.sphereRespRad);
    }
    if (emitter.spawnPoints.empty()) return {};
    const auto index = static_cast<size_t>(RandomShare() * static_cast<float>(emitter.spawnPoints.size()));
    return ToPointF(emitter.spawnPoints[std::min(index, emitter.spawnPoints.size() - 1)]);
}

/// Changes the value by `step` without passing the limit.
float Approach(float value, float step, float limit) {
    if (step > 0) return std::min(value + step, limit);
    return step < 0 ? std::max(value + step, limit) : value;
}

float Cross(PointF a, PointF b) {
    return a.x * b.y - a.y * b.x;
}

/// The ends count; parallel segments never cross.
bool SegmentsCross(PointF from, PointF to, PointF edgeFrom, PointF edgeTo) {
    const float turn = Cross(to - from, edgeTo - edgeFrom);
    if (turn == 0) return false;
    const float alongMove = Cross(edgeFrom - from, edgeTo - edgeFrom) / turn;
    const float alongEdge = Cross(edgeFrom - from, to - from) / turn;
    return alongMove >= 0 && alongMove <= 1 && alongEdge >= 0 && alongEdge <= 1;
}

}  // namespace

Particle Particle::Spawn(const EmitterSettings& emitter, PointF systemPosition) {
    Particle particle;
    particle.life = Lerp(emitter.minLifeTime, emitter.maxLifeTime, RandomShare());
    particle.position = RandomBirthplace(emitter);
    if (emitter.posType == ParticleAnchor::World) particle.position += systemPosition + emitter.pos;
    particle.size = Lerp(emitter.startSize0, emitter.startSize1, RandomShare());
    particle.sizeRate = (emitter.endSize - particle.size) / particle.life;
    if (emitter.bRndStartFrame) particle.frame = RandomShare() * static_cast<float>(emitter.numAnimFrame);
    particle.color = emitter.colors[0];
    const float angle = RandomShare() * emitter.startAngleMove1 + emitter.startAngleMove0;
    particle.direction = {std::cos(angle), -std::sin(angle)};
    particle.speed = RandomShare() * emitter.startSpeed1 + emitter.startSpeed0;
    particle.acceleration = RandomShare() * emitter.acceleration1 + emitter.acceleration0;
    return particle;
}

bool Particle::Update(float seconds, const EmitterSettings& emitter, PointF origin, PointF systemPosition) {
    age += seconds;
    // Whoever waits for the system to finish must not be held up by a number from a damaged file.
    if (life <= age || !std::isfinite(life)) return false;
    const PointF before = position;
    ChangeLook(seconds, emitter);
    Move(seconds, emitter);
    return !(Collide(seconds, emitter, before, systemPosition - origin) && emitter.bDestroyForCollision);
}

void Particle::ChangeLook(float seconds, const EmitterSettings& emitter) {
    for (size_t channel = 0; channel < color.size(); ++channel) {
        const float share = channel == kAlpha ? emitter.dtAlpha : emitter.dtColor;
        const bool early = age < share * life;
        const float from = emitter.colors[early ? 0 : 1][channel];
        const float to = emitter.colors[early ? 1 : 2][channel];
        color[channel] =
            Approach(color[channel], (to - from) / (life * (early ? share : 1 - share)) * seconds, to);
    }
    frame += emitter.animSpeed * seconds;
    size = Approach(size, sizeRate * seconds, emitter.endSize);
}

void Particle::Move(float seconds, const EmitterSettings& emitter) {
    constexpr float kBounceDecay = 0.95f;
    position += direction * speed * seconds;
    position += emitter.windDir * emitter.windForce * seconds;
    position.y += fallSpeed * seconds;
    fallSpeed += 10 * emitter.gravityForce * seconds;
    speed += 100 * acceleration * seconds;

    const float turn = emitter.speedRotation * seconds;
    rotation -= turn;
    if (emitter.bRotateMoveVector) {
        direction = NormalizeVector({direction.x * std::cos(turn) - direction.y * std::sin(turn),
                                     direction.x * std::sin(turn) + direction.y * std::cos(turn)});
    }
    position += bounceVelocity * seconds;
    bounceVelocity = bounceVelocity * kBounceDecay;
}

/// `shift` takes the polygons' points into the particle's frame. True when it hit an edge.
bool Particle::Collide(float seconds, const EmitterSettings& emitter, PointF before, PointF shift) {
    constexpr float kSpeedKept = 0.75f;
    const PointF after = position;
    bool hit = false;
    for (const auto& points : emitter.collisionPolygons) {
        for (size_t index = 0; index + 1 < points.size(); ++index) {
            if (!SegmentsCross(before, after, points[index] + shift, points[index + 1] + shift)) continue;
            const PointF edge = NormalizeVector(points[index] - points[index + 1]);
            const PointF move = after - before;
            bounceVelocity =
                (edge * (2 * (edge.x * move.x + edge.y * move.y)) - move) * (kSpeedKept / seconds);
            position = before;
            fallSpeed = speed = 0;
            hit = true;
        }
    }
    return hit;
}

void Particle::Draw(const EmitterSettings& emitter, PointF origin, ParticleSystemAPI& host) {
    const Lark::Point center{ParticleRoundToInt(position.x + origin.x),
                             ParticleRoundToInt(position.y + origin.y)};
    const int side = ParticleRoundToInt(size);
    const Lark::Rect square(center.x - side / 2, center.y - side / 2, side, side);
    host.SetColor(color);
    if (emitter.partType == ParticleLook::Square || !emitter.sprite) return host.FillRect(square);

    const int cellSide = emitter.sprite->GetHeight();
    if (Lark::Trunc(frame) >= emitter.numAnimFrame) frame = 0;
    const int cell = emitter.partType == ParticleLook::Strip ? Lark::Trunc(frame) : 0;
    if (cell < 0 || cell >= emitter.sprite->GetWidth() / cellSide) return;

    const Lark::Rect source(cell * cellSide, 0, cellSide, cellSide);
    if (rotation == 0) {
        host.DrawImage(*emitter.sprite, square, source);
    } else {
        host.DrawImageTransformed(*emitter.sprite, center, rotation,
                                  static_cast<float>(side) / static_cast<float>(cellSide), source);
    }
}
