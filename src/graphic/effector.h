// The base of the animators that change one graphic while a window of time is open.
#pragma once

#include <string_view>
#include <utility>

#include "base/refs.h"
#include "display/geometry.h"
#include "graphic/modifiers.h"

class SimpleXmlNode;

/// The place of a value between two bounds.
struct FloatRange {
    /// 0 at `min` and 1 at `max`; always 1 when the range is empty.
    [[nodiscard]] float Fraction(float value) const { return max > min ? (value - min) / (max - min) : 1; }
    [[nodiscard]] float ClampedFraction(float value) const;

    float min = 0;
    float max = 0;
};

namespace graphic {

class Effector;
class Graphic;

using EffectorHandle = refs::counted_handle<Effector>;

/// Whatever runs an animation to its end gives up after ten minutes of it: a file can ask for any length.
inline constexpr int kMostStepsToFinish = 60'000;

/// In seconds from the moment at which the effector is attached.
struct TimeWindow {
    float start = 0;
    float end = 0;
    bool endless = false;  ///< Applied at every update, past the end too, and never finished.
};

class Effector : public refs::basic_counted {
public:
    explicit Effector(TimeWindow window) : window(window) {}

    virtual void SetTarget(Graphic* graphic) { Retarget(graphic); }
    /// Carries on with another graphic, as if it had always been the target.
    virtual void Retarget(Graphic* graphic) { target = graphic; }

    virtual void Update(float seconds);
    /// Acts for the present time. An update that jumps the whole window ends it without `OnStart`.
    virtual void Apply();

    [[nodiscard]] virtual bool IsFinished() const { return !active && window.end <= elapsed; }
    [[nodiscard]] virtual bool HasStarted() const { return window.start <= elapsed; }
    /// Nobody needs to wait for it.
    [[nodiscard]] bool IsDone() const { return window.endless || IsFinished(); }
    [[nodiscard]] virtual EffectorHandle Clone() const = 0;

    Graphic* target = nullptr;
    TimeWindow window;
    float elapsed = 0;
    bool active = true;    ///< Until the window has closed.
    bool started = false;  ///< From the first application inside the window until it closes.

protected:
    virtual void Step() {}
    virtual void OnStart() {}
    virtual void OnFinish() {}

    /// 0 when the window opens and 1 when it closes.
    [[nodiscard]] float GetLinearProgress() const {
        return FloatRange{window.start, window.end}.Fraction(elapsed);
    }
    void Close();
};

/// An effector whose progress may be eased.
class EffectorWithTimeModifier : public Effector {
public:
    EffectorWithTimeModifier(TimeWindow window, ModifierHandle modifier)
        : Effector(window), modifier(std::move(modifier)) {}

    [[nodiscard]] virtual float GetProgress() const;

    ModifierHandle modifier;  ///< Empty for a linear change.
};

/// Gives `Kind`, which derives from `Base` through this, its `Clone`.
template <class Kind, class Base = Effector>
class Cloneable : public Base {
public:
    using Base::Base;
    [[nodiscard]] EffectorHandle Clone() const override {
        return refs::make_counted<Kind>(static_cast<const Kind&>(*this));
    }
};

/// From the attributes "start" and "end".
TimeWindow ReadTimeWindow(const SimpleXmlNode& node);
/// From `name`_x and `name`_y or, when the element has neither, from `name` for both.
Lark::PointF ReadPointAttribute(const SimpleXmlNode& node, std::string_view name);

}  // namespace graphic
