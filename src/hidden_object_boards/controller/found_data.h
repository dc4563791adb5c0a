// What the player sees of an object from the click that finds it until it counts.
#pragma once

#include <memory>

#include "graphic/particles/particle_graphic.h"
#include "ispy/level.h"

namespace ispy {

/// It is done when the effectors of the object's picture are.
class FoundData {
public:
    explicit FoundData(Object& object) : object(object), layer(object.GetCurrentLayer()) {}
    virtual ~FoundData() = default;

    virtual void Update(float seconds) = 0;
    virtual void Draw(Lark::Graphics* g) = 0;
    [[nodiscard]] virtual bool IsDone() const { return !layer || layer->picture->AreEffectorsDone(); }

    Object& object;

protected:
    [[nodiscard]] Lark::PointF GetScreenCenter() const;
    /// Takes the picture out of the scene, to be drawn by this record. Returns where it is on the screen.
    Lark::PointF LiftPicture();
    /// A small picture swells and a large one shrinks, and both then return to their size.
    void AddPulse(float start);

    Layer* layer;  ///< Null for an object without a picture.
};

/// Pulses in a ring of particles, and then spins to its target in a straight line.
class DefaultFoundData : public FoundData {
public:
    /// The particles may be null.
    DefaultFoundData(Object& object, std::unique_ptr<ParticlesWrapper> sparks, bool circling,
                     Lark::PointF target);

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;

private:
    CirclingParticles particles;
};

/// For an object that stays in the scene: it only pulses, and is done when its particles have died.
class BlinkOnlyFoundData : public FoundData {
public:
    BlinkOnlyFoundData(Object& object, std::unique_ptr<ParticlesWrapper> sparks, bool circling);

    void Update(float seconds) override { particles.Update(seconds); }
    void Draw(Lark::Graphics* g) override { particles.Draw(g); }
    [[nodiscard]] bool IsDone() const override { return !particles.wrapper; }

private:
    CirclingParticles particles;
};

}  // namespace ispy
