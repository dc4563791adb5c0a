// Hints that point the player at one object of the scene.
#pragma once

#include "ispy/level.h"

class GeneralHint;

namespace ispy {

/// Its holder deletes it once it is over, and its destructor puts back whatever it has changed.
class BasicHint {
public:
    /// The target may be null.
    explicit BasicHint(Object* target = nullptr) : target(target) {}
    virtual ~BasicHint() = default;
    BasicHint(const BasicHint&) = delete;
    BasicHint& operator=(const BasicHint&) = delete;

    virtual void OnMouseMove(int /*x*/, int /*y*/) {}
    virtual void Update(float /*seconds*/) {}
    virtual void Draw(Lark::Graphics* /*g*/) {}
    /// True when the hint has set the cursor.
    virtual bool UpdateCursor() { return false; }
    /// The object may be null.
    virtual void OnObjectFound(Object* object) { over |= target && object == target; }
    [[nodiscard]] virtual bool IsBlocking() const { return false; }
    [[nodiscard]] bool IsOver() const { return over; }
    /// What it points at; null for a hint that shows several things.
    [[nodiscard]] const Object* GetTarget() const { return target; }

protected:
    Object* target;
    bool over = false;
};

/// Measures how near the pointer is to the target.
class MagicWandHint : public BasicHint {
public:
    explicit MagicWandHint(Object& target) : BasicHint(&target), layer(target.GetCurrentLayer()) {}

    void OnMouseMove(int x, int y) override;
    [[nodiscard]] bool IsBlocking() const override { return true; }

protected:
    Layer* layer;
    bool onTarget = false;
    float closeness = 10;  ///< The distance as a share of the wand's reach.
    Lark::Point pointer;
};

/// Lights an area around the target at once.
class AreaHint : public BasicHint {
public:
    AreaHint(Object& target, GeneralHint& spotlight);
    ~AreaHint() override;

    void Update(float seconds) override;
    [[nodiscard]] bool IsBlocking() const override { return true; }

    Lark::Point somePoint;  ///< In the area.

private:
    GeneralHint& spotlight;
};

/// Those of its current layer; empty without one.
Lark::Rect GetScreenBounds(const Object& object);

}  // namespace ispy
