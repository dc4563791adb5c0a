// Which type name of the scene files makes which effect.
#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "ispy/effects/effect.h"
#include "ispy/effects/effector_effects.h"
#include "ispy/effects/particle_effect.h"
#include "ispy/effects/scroll_effect.h"
#include "ispy/effects/shake_effect.h"
#include "ispy/effects/timed_effects.h"

namespace ispy {
namespace {

std::unique_ptr<Effect> MakeEffect(std::string_view typeName, Object* owner, Lark::PointF offset) {
    const auto is = [typeName](std::string_view name) { return Lark::EqualsNoCase(name, typeName); };
    if (is("particle")) return std::make_unique<ParticleEffect>(owner, offset);
    if (is("rotate")) return std::make_unique<RotateEffect>(owner);
    if (is("move")) return std::make_unique<MoveEffect>(owner);
    if (is("scale")) return std::make_unique<ScaleEffect>(owner);
    if (is("alpha")) return std::make_unique<AlphaEffect>(owner);
    if (is("sound")) return std::make_unique<SoundEffect>(owner);
    if (is("shake")) return std::make_unique<ShakeEffect>(owner);
    if (is("animate")) return std::make_unique<AnimateEffect>(owner);
    if (is("scroll")) return std::make_unique<ScrollEffect>(owner);
    if (is("visible")) return std::make_unique<VisibilityEffect>(owner);
    return std::make_unique<Effect>();
}

}  // namespace

std::unique_ptr<Effect> CreateEffect(std::string_view typeName, Object* owner, const SimpleXmlNode& node,
                                     Lark::PointF offset) {
    auto effect = MakeEffect(typeName, owner, offset);
    effect->Load(node);
    return effect;
}

void LoadEffectList(Object* owner, const SimpleXmlNode& node, Lark::PointF offset, EffectList& effects) {
    if (node.HasAttribute("effect"))
        effects.push_back(CreateEffect(node.GetString("effect"), owner, node, offset));
    for (const SimpleXmlNode& child : node.Children("Effect")) {
        effects.push_back(CreateEffect(child.GetString("name"), owner, child, offset));
    }
}

}  // namespace ispy
