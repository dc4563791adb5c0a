#include "graphic/particles/particle_flight.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "graphic/spline_effector.h"

using im::NaturalCubicSpline;
using Lark::Point;
using Lark::PointF;

void FlightSettings::LoadFromXml(const SimpleXmlNode& node) {
    const auto load = [&node](NaturalCubicSpline& path, const char* attribute) {
        if (node.HasAttribute(attribute)) path.LoadFromFile(node.GetString(attribute));
    };
    load(flaskPath, "kolbaSplinePath");
    load(qSpotPath, "qspotSplinePath");
    load(spherePath, "sphereSplinePath");
    load(circlePath, "circleSplinePath");
    particleFile = node.GetString("kolbaToObjParticles");
    speed = node.GetFloat("manaOffsetPerSecond");
}

NaturalCubicSpline FlightSettings::FitCircle(Point target, Point loopSize) const {
    NaturalCubicSpline circle = circlePath;
    if (circle.GetPointCount() == 0) return circle;
    circle.Translate(ToPoint(ToPointF(target) - ToPointF(circle.GetPoint(0))), false);
    const Lark::RectD bounds(circle.GetBounds());
    circle.ScaleAbout(
        target,
        {static_cast<float>(loopSize.x / bounds.width), static_cast<float>(loopSize.y / bounds.height)},
        false);
    circle.RemovePoint(0, false);
    return circle;
}

NaturalCubicSpline FlightSettings::BuildPath(int loops, Point target, Point loopSize) const {
    constexpr float kLongestLeap = 300;
    constexpr int kMostLoops = 100;
    NaturalCubicSpline path;
    if (start == FlightStart::QSpot) path = qSpotPath;
    if (start == FlightStart::Flask) path = flaskPath;
    if (start == FlightStart::Sphere) path = spherePath;

    std::vector<Point> ending =
        loops > 0 ? FitCircle(target, loopSize).GetControlPoints() : std::vector<Point>();
    if (ending.empty()) {
        ending = {target};
        loops = 1;
    }
    // A long leap would swing wide without points on the way.
    if (path.GetPointCount() > 0) {
        const Point last = path.GetControlPoints().back();
        if (Distance(ToPointF(last), ToPointF(ending.front())) > kLongestLeap) {
            for (const float share : {0.33f, 0.66f})
                path.AddPoint(ToPoint(LerpIntPoint(last, ending.front(), share)), false);
        }
    }
    for (int loop = 0; loop < std::min(loops, kMostLoops); ++loop) path.AppendPoints(ending, false);
    path.Recompute();
    return path;
}

void FlightSettings::AppendCirclePath(NaturalCubicSpline& path, Point target, Point loopSize) const {
    path.AppendPoints(FitCircle(target, loopSize).GetControlPoints());
}

void ParticleFlight::Launch(Trail& trail, NaturalCubicSpline path) {
    if (!trail.graphic) {
        const auto& first = trails[0].graphic;
        trail.graphic = std::make_unique<graphic::ParticleGraphic>(
            first ? first->wrapper->Clone() : std::make_unique<ParticlesWrapper>(particleFile));
    }
    trail.graphic->SetEffector(graphic::MoveAlongSplineEffector::Paced(speed, std::move(path)));
    trail.graphic->wrapper->Start();
    trail.state = State::Flying;
}

void ParticleFlight::StartAlongSphereSpline() {
    Launch(trails[0], spherePath);
}

void ParticleFlight::StartTo(PointF target, int loops, Point loopSize) {
    Launch(trails[0], BuildPath(loops, ToPoint(target), loopSize));
}

void ParticleFlight::StartToVia(PointF target, PointF via, Point loopSize) {
    NaturalCubicSpline path = BuildPath(1, ToPoint(via), loopSize);
    path.AddPoint(ToPoint(target));
    AppendCirclePath(path, ToPoint(target), loopSize);
    Launch(trails[0], std::move(path));
}

void ParticleFlight::StartPair(PointF firstTarget, PointF secondTarget, Point loopSize) {
    Launch(trails[0], BuildPath(2, ToPoint(firstTarget + offset), loopSize));
    Launch(trails[1], BuildPath(2, ToPoint(secondTarget + offset), loopSize));
}

void ParticleFlight::Update(float seconds) {
    for (auto& [graphic, state] : trails) {
        if (state == State::Idle) continue;
        graphic->Update(seconds);
        if (state == State::Flying && graphic->AreEffectorsDone()) {
            graphic->wrapper->Stop();
            state = State::Fading;
        } else if (state == State::Fading && graphic->wrapper->IsFinished()) {
            state = State::Idle;
        }
    }
}

void ParticleFlight::Draw(Lark::Graphics* g) const {
    for (const auto& [graphic, state] : trails) {
        if (state != State::Idle) graphic->Draw(g);
    }
}
