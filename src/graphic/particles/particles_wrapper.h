// The game's hold on one running particle system.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "graphic/particles/particle_system.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

/// It emits from the start. An empty path, or a file that does not load, gives a system without emitters.
class ParticlesWrapper {
public:
    explicit ParticlesWrapper(const std::string& path = {});
    /// A copy starts afresh and emits, whatever the prototype does.
    ParticlesWrapper(const ParticlesWrapper& prototype);
    ParticlesWrapper(ParticlesWrapper&&) noexcept = default;
    ParticlesWrapper& operator=(ParticlesWrapper&&) noexcept = default;
    virtual ~ParticlesWrapper() = default;

    [[nodiscard]] virtual std::unique_ptr<ParticlesWrapper> Clone() const;
    virtual void Update(float seconds);
    /// It has been stopped and its last particle has died.
    [[nodiscard]] virtual bool IsFinished() const { return stopped && system.CountParticles() == 0; }
    /// Eye candy is left out when the player has asked for that.
    void Draw(Lark::Graphics* g);

    void Start();
    /// Live particles fly on.
    void Stop();
    void Restart();
    void ClearParticles();
    /// Stops it and removes its particles.
    void Extinguish();
    void SetEmitterLimit(int limit);
    [[nodiscard]] bool IsStopped() const { return stopped; }

    void SetPosition(Lark::PointF position) { system.position = position; }
    void SetPositionInt(Lark::Point position) { SetPosition(ToPointF(position)); }
    void CenterOnScreen();
    /// Moves the emitters within the system, and their live particles with them.
    void MoveTo(Lark::PointF position);
    /// Replaces those of the first emitter.
    void SetSpawnPointsOnRectBorders(std::span<const Lark::Rect> rects);
    void SetSpawnPointsOnRectBorder(const Lark::Rect& rect) { SetSpawnPointsOnRectBorders({&rect, 1}); }

    ParticleSystem system;
    float age = 0;

private:
    std::vector<int> savedLimits;
    bool stopped = false;
};

/// Stops by itself when it reaches an age.
class ParticlesAutoStopWrapper : public ParticlesWrapper {
public:
    ParticlesAutoStopWrapper(const std::string& path, float lifetime)
        : ParticlesWrapper(path), lifetime(lifetime) {}
    ParticlesAutoStopWrapper(const ParticlesWrapper& prototype, float lifetime)
        : ParticlesWrapper(prototype), lifetime(lifetime) {}
    /// From "path" and "stop".
    static std::unique_ptr<ParticlesAutoStopWrapper> LoadFromXml(const SimpleXmlNode& node);

    [[nodiscard]] std::unique_ptr<ParticlesWrapper> Clone() const override;
    void Update(float seconds) override;

    float lifetime;
};

/// Waits before it starts. Its clones do not.
class ParticlesDelayWrapper : public ParticlesAutoStopWrapper {
public:
    ParticlesDelayWrapper(const ParticlesWrapper& prototype, float lifetime, float delay);

    void Update(float seconds) override;
    [[nodiscard]] bool IsFinished() const override { return delay < 0 && ParticlesWrapper::IsFinished(); }

private:
    float delay;
};

/// From "path".
std::unique_ptr<ParticlesWrapper> CreateParticlesWrapperFromXml(const SimpleXmlNode& node);

/// Lights the border of a rectangle.
struct ParticleHighlight {
    void LoadFromXml(const SimpleXmlNode& node);
    void ShowAroundRect(const Lark::Rect& rect);

    ParticlesWrapper wrapper;
    float density = 0;  ///< Particles for each pixel of the border.
};
