// A trail of particles that flies from the panel to a target and circles it, as hints do.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "graphic/natural_cubic_spline.h"
#include "graphic/particles/particle_graphic.h"

/// Where a flight sets out from.
enum class FlightStart { None = 0, QSpot = 1, Flask = 2, Sphere = 3 };

struct FlightSettings {
    /// Reads the element "HintEffects".
    void LoadFromXml(const SimpleXmlNode& node);

    /// From the start to the target, and then `loops` times around it on a loop of that size.
    [[nodiscard]] im::NaturalCubicSpline BuildPath(int loops, Lark::Point target, Lark::Point loopSize) const;
    void AppendCirclePath(im::NaturalCubicSpline& path, Lark::Point target, Lark::Point loopSize) const;

    FlightStart start = FlightStart::None;
    Lark::PointF offset;  ///< Added to both targets of a pair.
    im::NaturalCubicSpline qSpotPath;
    im::NaturalCubicSpline flaskPath;
    im::NaturalCubicSpline spherePath;
    im::NaturalCubicSpline circlePath;
    std::string particleFile;
    float speed = 0;  ///< In pixels a second.

private:
    [[nodiscard]] im::NaturalCubicSpline FitCircle(Lark::Point target, Lark::Point loopSize) const;
};

/// A flight is made from settings, or from another flight's, and is then idle.
class ParticleFlight : public FlightSettings {
public:
    enum class State { Idle, Flying, Fading };

    struct Trail {
        std::unique_ptr<graphic::ParticleGraphic> graphic;  ///< Made for the first flight and kept.
        State state = State::Idle;
    };

    explicit ParticleFlight(const FlightSettings& settings = {}) : FlightSettings(settings) {}
    ParticleFlight(const ParticleFlight& other) : FlightSettings(other) {}

    void StartAlongSphereSpline();
    void StartTo(Lark::PointF target, int loops = 0, Lark::Point loopSize = {});
    /// Circles `via` once, and then the target.
    void StartToVia(Lark::PointF target, Lark::PointF via, Lark::Point loopSize);
    void StartPair(Lark::PointF firstTarget, Lark::PointF secondTarget, Lark::Point loopSize);

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;
    [[nodiscard]] bool IsBusy() const {
        return trails[0].state != State::Idle || trails[1].state != State::Idle;
    }
    /// Still on its way; once there, its sparks may linger a while.
    [[nodiscard]] bool IsFlying() const {
        return trails[0].state == State::Flying || trails[1].state == State::Flying;
    }

    std::array<Trail, 2> trails;

private:
    void Launch(Trail& trail, im::NaturalCubicSpline path);
};
