// What a scene's scripts and close-ups ask of the controller that plays it.
#pragma once

#include <string>

namespace Lark {
class Graphics;
}

namespace ispy {

class Level;
class Object;
class SubLocationBase;
class SubLocationInterface;

class SceneController {
public:
    virtual ~SceneController() = default;

    /// The level, and the picture that is being dragged over it.
    virtual void DrawScene(Lark::Graphics* g) = 0;
    /// Comes after a close-up has really begun to open or to close.
    virtual void OnSubLocationShown(SubLocationBase* subLocation, bool shown) = 0;
    /// Shows the board's tutorial of that name, if there is one that the player has not seen.
    virtual void ShowTutorial(const std::string& topic) = 0;

    /// The object may be null.
    virtual void OnTaskObjectFound(const std::string& taskName, Object* object) = 0;
    /// Finds the object as a click would; false when it is neither a clicker nor an item.
    virtual bool ForceFind(Object* object) = 0;
    /// The owner, which the text is about, may be null.
    virtual void ShowSmallHint(Object* owner, const std::string& textId, const std::string& sound) = 0;

    virtual void AddToInventory(Object* object) = 0;
    virtual void RemoveFromInventory(Object* object) = 0;
    /// Calls what the board has registered under the name, if anything.
    virtual void CallNamed(const std::string& name, Object* object, const std::string& parameters) = 0;

    /// The scene being played. An embedded scene puts itself here while it is open.
    Level* level = nullptr;
    /// While this is set, it gets the updates, the mouse and the drawing in place of the level.
    SubLocationInterface* activeSubLocation = nullptr;
    /// Lights the spotlight of the controllers that have one.
    bool spotActive = false;
};

}  // namespace ispy
