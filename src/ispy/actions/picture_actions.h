// The actions that change an object or the layers of the scene.
#pragma once

#include <string>

#include "graphic/effector.h"
#include "ispy/actions/action.h"
#include "ispy/actions/state_word.h"
#include "ispy/draw_list.h"
#include "ispy/effects/effect.h"

namespace ispy {

/// Cross-fades the object to its next state, or into another object.
class SwitchLayerAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string otherObject;
    float fadeTime = 0.5f;
};

/// Switches the object on or off, and fades it in or out.
class ObjectStateAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    StateWord active;
    StateWord visible;
    graphic::TimeWindow fade;
};

/// Shows or hides a layer.
class LayerStateAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string layerName;
    StateWord visible;
    float fadeTime = 1;
    float delay = 0;
};

/// Stops or resumes a frame animation, and makes it loop or play once.
class AnimationAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string layerName;
    StateWord stopped;
    StateWord playOnce;
};

/// Starts its effects on the object.
class StartEffectAction : public Action {
public:
    using Action::Action;

    /// Stops the effects.
    void Reset() override;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    EffectList effects;
};

/// Stops whatever animates the current state of the object.
class StopEffectsAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    bool finish = false;
};

/// Takes a layer out of the scene for good.
class RemoveLayerAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string layerName;
    bool finish = false;
};

/// Moves a layer in the drawing order.
class ZOrderAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string movedLayer;
    std::string nextTo;
    Placement where = Placement::OnTop;
};

}  // namespace ispy
