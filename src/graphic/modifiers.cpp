#include "graphic/modifiers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"

namespace graphic::modifiers {

float CosEase(float t, float from, float to) {
    return (std::cos(from + (to - from) * std::min(t, 1.0f)) - std::cos(from)) /
           (std::cos(to) - std::cos(from));
}

float CosEaseFull(float t) {
    return CosEase(t, 0, kPi);
}

float SinExpand::Apply(float t) const {
    return CosEase(t, 0, kPi / 2);
}

float SinDiminish::Apply(float t) const {
    return CosEase(t, kPi / 2, kPi);
}

ModifierHandle CreateFromXml(const SimpleXmlNode& node) {
    const std::string name = node.GetString("func");
    // Level files are tuned to a "smooth" that eases only the start.
    if (name == "inc" || name == "smooth") return Eased<SinExpand>();
    if (name == "dec") return Eased<SinDiminish>();
    return {};
}

}  // namespace graphic::modifiers
