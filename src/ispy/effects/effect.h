// The base of the timed reactions that an object plays on a layer, and how lists of them are read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

namespace ispy {

class AttachedEffects;
class Layer;
class Object;

/// By itself it only plays its sound. When it is destroyed it leaves the layers to which it was added.
class Effect {
public:
    explicit Effect(Object* owner = nullptr) : owner(owner) {}
    virtual ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// Reads "target_layer" and "sound", where the element has them.
    virtual void Load(const SimpleXmlNode& node);

    /// Plays the sound.
    virtual void Start();
    virtual void Update(float /*seconds*/) {}
    virtual void Draw(Lark::Graphics* /*g*/) {}
    /// Breaks off where it is.
    virtual void Stop() {}
    /// Goes to its end at once, or lets its particles die away.
    virtual void Finish() {}

    /// The layer drops an effect that is finished after an update.
    [[nodiscard]] virtual bool IsFinished() const { return true; }
    /// Effects pause while their layer is hidden, except those that may be about to show it.
    [[nodiscard]] virtual bool RunsWhileHidden() const { return false; }
    /// The name of its class.
    [[nodiscard]] std::string GetTypeName() const;
    /// Looked up anew at each call; null when there is no owner or no such layer.
    [[nodiscard]] Layer* GetTargetLayer() const;

    Object* owner;            ///< May be null.
    std::string targetLayer;  ///< Empty for the owner's current layer.
    std::string sound;

private:
    friend class AttachedEffects;

    std::vector<AttachedEffects*> listedIn;
};

using EffectList = std::vector<std::unique_ptr<Effect>>;

/// Letter case does not matter, and a name that is not known gives a plain `Effect`. The offset is the
/// level's.
std::unique_ptr<Effect> CreateEffect(std::string_view typeName, Object* owner, const SimpleXmlNode& node,
                                     Lark::PointF offset);

/// Appends the effect that the attribute "effect" names, which is read from the element itself, and then one
/// for each `Effect` child, of the type that its "name" gives.
void LoadEffectList(Object* owner, const SimpleXmlNode& node, Lark::PointF offset, EffectList& effects);

}  // namespace ispy
