// The controller between a board and its scene: it turns the mouse into finds, uses, drags and wrong clicks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/board_clock.h"
#include "graphic/image_graphic.h"
#include "hidden_object_boards/controller/drag.h"
#include "hidden_object_boards/controller/found_data.h"
#include "hidden_object_boards/controller/highlights.h"
#include "hidden_object_boards/controller/inventory.h"
#include "hidden_object_boards/controller/scene_hints.h"
#include "hidden_object_boards/controller/small_hint_shower.h"
#include "hidden_object_boards/controller/task_list.h"
#include "ispy/scene_controller.h"
#include "services/game_services.h"

class GeneralHint;
class InterfaceScore;
class LevelButtonsHandler;

namespace ispy {

/// It must go before its level does. The mouse is in interface_input.cpp.
class Interface : public SceneController, public AutoHighlights::Handler {
public:
    using NamedCallback = std::function<void(Object* caller, const std::string& parameters)>;

    /// Makes itself the level's controller.
    Interface(Level& scene, LevelButtonsHandler& boardHandler, GeneralHint& generalHint);
    ~Interface() override;

    /// From the file that describes the board's interface.
    virtual void Load(const SimpleXml& document);
    /// From the scene's own meta file.
    virtual void LoadFindEffect(const SimpleXml& meta);
    /// The list is borrowed.
    void SetTaskList(ISpyTaskShower& list);

    /// While the game is being played.
    virtual void Update(float seconds);
    /// Also while it is paused.
    virtual void UpdateAlways(float /*seconds*/) {}
    void DrawScene(Lark::Graphics* g) override;
    virtual void DrawOverlay(Lark::Graphics* g);
    /// Above the panels, to which the objects fly.
    virtual void DrawFoundEffects(Lark::Graphics* g);
    virtual void OnResize(int /*width*/, int /*height*/) {}
    [[nodiscard]] virtual bool AreAnimationsDone() const { return true; }
    [[nodiscard]] virtual int GetStatValue(int /*index*/) const { return 0; }

    // ---- The mouse, in screen coordinates

    virtual void MouseMove(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseDown(int x, int y, int clicks);
    /// For the left button only.
    virtual void MouseUp(int x, int y, int clicks);
    /// The press in progress is no miss, whatever it hit: the board did not let the player aim it.
    void ExcuseClick() { clickHandled = true; }
    void MouseLeave();
    virtual void UpdateCursor();
    [[nodiscard]] virtual bool IsInPlayArea(int x, int y) const;
    /// The burst and the sound of a miss, without its penalty.
    void ShowWrongClick(int x, int y);

    // ---- Finds and items

    bool ForceFind(Object* object) override;
    void OnTaskObjectFound(const std::string& taskName, Object* object) override;
    [[nodiscard]] bool IsTaskPending(const std::string& name, const Object* object = nullptr) const;
    /// The objects that are on their way to the panel.
    [[nodiscard]] int CountFoundEffects() const { return static_cast<int>(foundList.size()); }
    /// Null unless the player is dragging something.
    [[nodiscard]] const Drag* GetDrag() const { return drag ? &*drag : nullptr; }
    /// What is found and on its way, in the order of the finds.
    [[nodiscard]] std::vector<Object*> GetObjectsUnderWay() const;

    void AddToInventory(Object* object) override;
    void RemoveFromInventory(Object* object) override;
    /// Null empties the hand.
    virtual void SetHeldItem(Object* item) { heldItem = item; }
    [[nodiscard]] bool HasHeldItem() const { return heldItem != nullptr; }

    // ---- Hints and remarks

    /// Null only ends the hint that is running.
    void SetMagicWandHint(std::unique_ptr<BasicHint> hint) { activeHint = std::move(hint); }
    [[nodiscard]] const BasicHint* GetActiveHint() const { return activeHint.get(); }
    /// Null when there is nothing to point at.
    virtual Object* PickHintObject() { return taskList ? taskList->PickHintObject(this) : nullptr; }
    [[nodiscard]] virtual bool IsHintable(const Object& object) const;
    void ShowSmallHint(Object* owner, const std::string& textId, const std::string& sound) override;
    /// The text is shown as it is.
    void ShowRemark(const Object* owner, const std::string& text) const;
    void ShowTutorial(const std::string& topic) override;
    void HighlightObject(Object* object, bool on) override;

    // ---- Close-ups and scripts

    void OnSubLocationShown(SubLocationBase* subLocation, bool shown) override;
    /// Null while none is open.
    [[nodiscard]] SubLocationBase* TopSubLocation() const;
    void CallNamed(const std::string& name, Object* object, const std::string& parameters) override;

    GeneralHint& generalHint;
    // Each of these may be null.
    ISpyTaskShower* taskList = nullptr;
    Inventory* inventory = nullptr;
    std::unique_ptr<SmallHintShower> smallHints;
    std::unique_ptr<AutoHighlights> autoHighlights;
    std::unique_ptr<InterfaceScore> scorePanel;
    ImageHandle playAreaMask;  ///< Where it is opaque, clicks do not reach the scene.

    std::map<std::string, NamedCallback> namedCallbacks;
    /// Every find that the task list has counted, with its task, in order.
    std::vector<std::pair<std::string, Object*>> countedFinds;
    int wrongClickCount = 0;   ///< In the present run of quick ones.
    int penaltyThreshold = 3;  ///< At which the run starts afresh.

protected:
    /// Uses the item in hand on the object, or else clicks it. True when that had an effect.
    virtual bool ClickObject(Object& object);
    virtual bool ApplyItem(Object& target, Object& item);
    /// A click in the play area that hit no active object.
    virtual void OnMissedClick() {}
    /// The object has been marked as found.
    virtual std::unique_ptr<FoundData> CreateFoundEffect(Object& object);
    /// The object has arrived.
    virtual void FinishFound(Object& object);
    [[nodiscard]] virtual Lark::PointF GetFlightTarget(const Object& object) const;
    void TellHintOf(Object* foundObject);

    /// Not while the level is still appearing, nor once it is won.
    [[nodiscard]] static bool DoMissesCount();
    virtual void OnClickResult(int x, int y, bool handled);
    /// Returns the length of the run.
    virtual int AddPenalty(int x, int y);
    virtual void PenaltyEffect(int x, int y);
    virtual void OnPenaltyShown() {}

    GameServices& game = GameServices::Instance();
    LevelButtonsHandler& boardHandler;
    Lark::Point pointer;
    bool customFindEffect = false;  ///< The scene has brought its own particles.
    bool clickHandled = false;      ///< The last press did something, so its release is no wrong click.
    int penaltyPicturesShown = 0;
    std::unique_ptr<ParticlesWrapper> wrongClickParticles;
    ImageHandle penaltyPicture;
    std::vector<std::unique_ptr<graphic::Graphic>> penaltyPictures;

private:
    void LoadParticles();
    void UpdateDrag(float seconds);
    void UpdateFoundList(float seconds);
    void DropHintIfOver();

    bool PressObject(Object& object);
    void EndDrag(Lark::Point at);
    void CompleteDrop(Object& object);
    void Hover(Object* object);
    bool ShowClickMessage(bool handled, Object& object, const Object* held);
    void EmptyHand();

    BoardClock clock;
    HoverHighlight hoverHighlight;
    Object* hoveredObject = nullptr;
    Object* heldItem = nullptr;
    std::optional<Drag> drag;
    std::vector<SubLocationBase*> openSubLocations;
    std::unique_ptr<ParticlesWrapper> foundParticles;
    std::vector<std::unique_ptr<FoundData>> foundList;
    std::unique_ptr<BasicHint> activeHint;

    float lastWrongClick = 0;
};

}  // namespace ispy
