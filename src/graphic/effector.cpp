#include "graphic/effector.h"

#include <algorithm>
#include <string>

#include "base/xml/simple_xml.h"

float FloatRange::ClampedFraction(float value) const {
    return std::clamp(Fraction(value), 0.0f, 1.0f);
}

namespace graphic {

void Effector::Update(float seconds) {
    elapsed += seconds;
    Apply();
}

void Effector::Apply() {
    if (!active) return;
    if (window.endless || (window.start <= elapsed && elapsed < window.end)) {
        if (!std::exchange(started, true)) OnStart();
        Step();
    } else if (elapsed >= window.end) {
        elapsed = window.end;
        Step();
        Close();
    }
}

void Effector::Close() {
    active = false;
    started = false;
    OnFinish();
}

float EffectorWithTimeModifier::GetProgress() const {
    return modifier ? modifier->Apply(GetLinearProgress()) : GetLinearProgress();
}

TimeWindow ReadTimeWindow(const SimpleXmlNode& node) {
    return {node.GetFloat("start"), node.GetFloat("end")};
}

Lark::PointF ReadPointAttribute(const SimpleXmlNode& node, std::string_view name) {
    const std::string x = std::string(name) + "_x";
    const std::string y = std::string(name) + "_y";
    if (node.HasAttribute(x) || node.HasAttribute(y)) return {node.GetFloat(x), node.GetFloat(y)};
    return {node.GetFloat(name), node.GetFloat(name)};
}

}  // namespace graphic
