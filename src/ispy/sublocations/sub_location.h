// The base of the close-ups that open over a scene, and the way in which one takes over the controller.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

namespace ispy {

class Object;
class SceneController;
class SublocationFader;

/// It belongs to the level whose file declares it.
class SubLocationBase {
public:
    /// The gate may be null. Reads the `Goal` child of the `SubLocation` element.
    SubLocationBase(std::string name, Object* gate, const SimpleXmlNode& node);
    virtual ~SubLocationBase();
    SubLocationBase(const SubLocationBase&) = delete;
    SubLocationBase& operator=(const SubLocationBase&) = delete;

    /// Play begins in the level. The controller is null in a scene that has none.
    virtual void Start(SceneController* /*controller*/) {}
    /// The level is about to be destroyed; its layers and objects still exist.
    virtual void Release() {}

    /// Asks it to open or close. True when that changed which of the two it is, and only then must the caller
    /// follow with the controller's `OnSubLocationShown`. The base shows the tutorial of its name and agrees.
    virtual bool Show(SceneController& controller, bool show);
    /// The player has pressed the board's skip button.
    virtual void Skip() {}
    /// Its own picture, for the fader to capture.
    virtual void DrawScene(Lark::Graphics* /*g*/) {}

    [[nodiscard]] const std::string& GetName() const { return name; }
    /// The player cannot close a modal one.
    [[nodiscard]] virtual bool IsModal() const { return modal; }
    /// Empty when it has no goal.
    [[nodiscard]] virtual std::string GetGoalText() const { return goalText; }
    [[nodiscard]] virtual bool AcceptsName(std::string_view /*candidate*/) const { return true; }

protected:
    std::unique_ptr<SublocationFader> fader;
    std::string name;
    Object* gate;
    bool modal = false;
    std::string goalText;
};

/// While a close-up is the controller's `activeSubLocation`, the controller calls these in place of doing its
/// own work.
class SubLocationInterface {
public:
    virtual ~SubLocationInterface() = default;

    virtual void Update(float /*seconds*/) {}
    virtual void MouseMove(int /*x*/, int /*y*/) {}
    virtual void MouseDrag(int /*x*/, int /*y*/) {}
    virtual void MouseDown(int /*x*/, int /*y*/, int /*clicks*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, int /*clicks*/) {}
    /// For the controller's `DrawScene`: the whole screen, where `SubLocationBase::DrawScene` is the close-up
    /// alone.
    virtual void DrawInPlaceOfScene(Lark::Graphics* /*g*/) {}
    virtual void DrawOverlay(Lark::Graphics* /*g*/) {}
    virtual void DrawFoundEffects(Lark::Graphics* /*g*/) {}
};

}  // namespace ispy
