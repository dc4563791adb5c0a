#include "graphic/composite_effector.h"

#include <algorithm>
#include <string>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"

namespace graphic {
namespace {

/// Empty for a name that is not known.
EffectorHandle ReadEffect(const SimpleXmlNode& node) {
    using refs::make_counted;
    const std::string name = node.GetString("name");
    const TimeWindow window = ReadTimeWindow(node);
    const Lark::PointF from = ReadPointAttribute(node, "src");
    const Lark::PointF to = ReadPointAttribute(node, "dst");

    if (name == "animation") return make_counted<AnimationEffector>(window, node.GetFloat("fps"));
    if (name == "move")
        return make_counted<RelativeMoveEffector>(window, modifiers::CreateFromXml(node), from, to);
    if (name == "scale")
        return make_counted<ScaleAdvEffector>(window, from, to, modifiers::CreateFromXml(node));
    if (name == "rotate") {
        return make_counted<RotateEffector>(window, ToRadians(node.GetFloat("src")),
                                            ToRadians(node.GetFloat("dst")));
    }
    if (name == "alpha") return make_counted<AlphaEffector>(window, node.GetInt("src"), node.GetInt("dst"));
    return {};
}

}  // namespace

void CompositeEffector::LoadFromXml(const SimpleXmlNode& node) {
    delay.min = node.GetFloat("timeout");
    delay.max = delay.min + node.GetFloat("timeoutrand");
    for (const SimpleXmlNode& effect : node.Children("Effect")) {
        if (const EffectorHandle child = ReadEffect(effect)) AddChild(child);
    }
}

void CompositeEffector::AddChild(const EffectorHandle& child) {
    children.push_back(child);
    float length = 0;
    for (const auto& each : children) length = std::max(length, each->window.end);
    window.end = window.start + length;
}

void CompositeEffector::SetTarget(Graphic* graphic) {
    target = graphic;
    for (const auto& child : children) child->SetTarget(graphic);
}

void CompositeEffector::Retarget(Graphic* graphic) {
    target = graphic;
    for (const auto& child : children) child->Retarget(graphic);
}

void CompositeEffector::Update(float seconds) {
    Effector::Update(seconds);
    for (const auto& child : children) child->Update(seconds);
}

EffectorHandle CompositeEffector::Clone() const {
    auto clone = refs::make_counted<CompositeEffector>();
    clone->window = {window.start, window.start, window.endless};
    clone->delay = delay;
    for (const auto& child : children) {
        const EffectorHandle copy = child->Clone();
        copy->elapsed = 0;
        copy->active = true;
        clone->AddChild(copy);
    }
    const float shift = delay.min + Lark::RandomFloat(delay.max - delay.min);
    clone->window.start += shift;
    clone->window.end += shift;
    return clone;
}

}  // namespace graphic
