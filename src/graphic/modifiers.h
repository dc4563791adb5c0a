// Easing curves: each bends a progress from 0 to 1.
#pragma once

#include "base/refs.h"

class SimpleXmlNode;

namespace graphic {
namespace modifiers {

/// Follows the cosine from the angle `from` to the angle `to`; exactly 1 from t = 1 on.
float CosEase(float t, float from, float to);
float CosEaseFull(float t);

/// Linear.
class BaseModifier : public refs::basic_counted {
public:
    [[nodiscard]] virtual float Apply(float t) const { return t; }
    [[nodiscard]] virtual refs::counted_handle<BaseModifier> Clone() const { return new BaseModifier; }
};

/// Starts slowly.
class SinExpand : public BaseModifier {
public:
    [[nodiscard]] float Apply(float t) const override;
    [[nodiscard]] refs::counted_handle<BaseModifier> Clone() const override { return new SinExpand; }
};

/// Ends slowly.
class SinDiminish : public BaseModifier {
public:
    [[nodiscard]] float Apply(float t) const override;
    [[nodiscard]] refs::counted_handle<BaseModifier> Clone() const override { return new SinDiminish; }
};

/// Starts and ends slowly.
class FullArc : public BaseModifier {
public:
    [[nodiscard]] float Apply(float t) const override { return CosEaseFull(t); }
    [[nodiscard]] refs::counted_handle<BaseModifier> Clone() const override { return new FullArc; }
};

/// The curve that the attribute "func" names; empty when it names none.
refs::counted_handle<BaseModifier> CreateFromXml(const SimpleXmlNode& node);

}  // namespace modifiers

using ModifierHandle = refs::counted_handle<modifiers::BaseModifier>;

/// A curve for an effector's constructor: `Eased<modifiers::SinExpand>()`.
template <class Curve>
ModifierHandle Eased() {
    return refs::make_counted<Curve>();
}

}  // namespace graphic
