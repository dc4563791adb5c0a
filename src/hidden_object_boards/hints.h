// The five hints. Each begins with a trail of particles that leaves the panel.
#pragma once

#include <vector>

#include "graphic/particles/particle_flight.h"
#include "hidden_object_boards/controller/scene_hints.h"

class QvMagicSphere;

template <class Base>
class WithTrail : public Base {
public:
    template <class... Arguments>
    explicit WithTrail(const FlightSettings& paths, Arguments&&... arguments)
        : Base(arguments...), trail(paths) {}

    void Draw(Lark::Graphics* g) override { trail.Draw(g); }
    [[nodiscard]] const ParticleFlight& GetTrail() const { return trail; }

protected:
    ParticleFlight trail;
};

/// The trail circles the target twice, and its picture pulses.
class QvShowObjectHint : public WithTrail<ispy::BasicHint> {
public:
    QvShowObjectHint(ispy::Object& object, const FlightSettings& paths);
    ~QvShowObjectHint() override;

    void Update(float seconds) override;
    void OnObjectFound(ispy::Object* object) override;

private:
    void CutTrailShort();

    ispy::Layer* layer;
    graphic::EmptyGraphic savedState;  ///< The picture's own place and effectors.
    Lark::PointF savedPosition;        ///< The layer's, to tell whether it has been moved meanwhile.
};

/// When the trail has arrived, the screen darkens except for an area around the target.
class QvAreaHint : public WithTrail<ispy::BasicHint> {
public:
    /// The rectangle is on the screen.
    QvAreaHint(const FlightSettings& paths, GeneralHint& spotlight, const Lark::Rect& targetRect);
    ~QvAreaHint() override;

    void Update(float seconds) override;
    /// Any find in the area ends it.
    void OnObjectFound(ispy::Object* object) override;

private:
    GeneralHint& spotlight;
    Lark::Rect area;
    bool shown = false;
};

/// The nearer the wand comes to the target, the faster and brighter the sphere.
class QvISpyMagicWandHint : public WithTrail<ispy::MagicWandHint> {
public:
    QvISpyMagicWandHint(ispy::Object& object, QvMagicSphere& sphere, const FlightSettings& paths);
    ~QvISpyMagicWandHint() override;

    void Update(float seconds) override;
    bool UpdateCursor() override;

private:
    QvMagicSphere& sphere;
};

/// The base of the two hints that show pictures in the sphere.
class SphereSlideshowHint : public WithTrail<ispy::BasicHint> {
public:
    ~SphereSlideshowHint() override;
    void Update(float seconds) override;

protected:
    /// The kind's cost entry has the timing.
    SphereSlideshowHint(QvMagicSphere& sphere, const FlightSettings& paths, const char* kind);

    QvMagicSphere& sphere;
};

class QvShowObjectSphereHint : public SphereSlideshowHint {
public:
    QvShowObjectSphereHint(QvMagicSphere& sphere, const ispy::Object& object, const FlightSettings& paths);
    ~QvShowObjectSphereHint() override;
};

/// The silhouettes of several objects, in turn.
class QvShowActiveContoursHint : public SphereSlideshowHint {
public:
    QvShowActiveContoursHint(QvMagicSphere& sphere, const std::vector<ispy::Object*>& objects,
                             const FlightSettings& paths);
};
