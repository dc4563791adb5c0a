// One hidden-object scene: its layers, objects, flags, timers, tasks and close-ups.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/geometry.h"
#include "ispy/draw_list.h"
#include "ispy/flags.h"
#include "ispy/layer.h"
#include "ispy/level_timers.h"
#include "ispy/object.h"
#include "ispy/tasks.h"

class ISpyLayerTextEffect;
class SimpleXml;

namespace ispy {

class SceneController;
class SubLocationBase;

enum class LevelKind { Plain = 0, MultiScreen = 16, Scrolling = 32 };

/// Every lookup by name answers null, or does nothing, when nothing has the name.
class Level {
public:
    Level();
    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    [[nodiscard]] virtual LevelKind GetKind() const { return LevelKind::Plain; }

    // ---- Loading

    /// The pictures come from "room.xml" and the logic from "room_meta.xml", which is left in `meta` for the
    /// caller's own elements. Unless both can be read, the level stays empty.
    void LoadLevel(const std::string& path, SimpleXml& meta, bool link = true);
    /// Both of its files were read.
    [[nodiscard]] bool IsLoaded() const { return loaded; }
    /// Resolves what the objects say of each other, and starts their idle effects.
    void LinkObjects();

    // ---- Playing

    /// Also starts the close-ups.
    void RunStartActions();
    /// After a call with `clear`, later ones run nothing.
    void RunFinishActions(bool clear);

    virtual void Update(float seconds);
    virtual void Draw(Lark::Graphics* g);
    /// Only the layers whose picture has a running effector, visible or not.
    void DrawBusyLayers(Lark::Graphics* g);
    /// Always true unless `waitForEffects` is set.
    [[nodiscard]] bool AreEffectsDone() const;

    void SetTimer(const std::string& name, float minimumTime, float maximumTime, bool repeat);
    void StopTimer(std::string_view name);
    /// Each with the seconds that it has left as its fire time.
    [[nodiscard]] std::vector<LevelTimer> GetPendingTimers() const { return timers.GetPending(); }
    void ResumeTimer(const LevelTimer& timer) { timers.SetPending(timer); }
    /// Runs what the objects do when the timer fires, set or not.
    void RunTimerHandlers(std::string_view name);

    /// False when no close-up has the name. The controller is told if it did open or close.
    virtual bool ShowSubLocation(const std::string& name, bool show);

    // ---- What lies where. These take screen coordinates.

    /// The topmost layer that is hit; null when that one is not enabled.
    [[nodiscard]] virtual Layer* LayerAt(int x, int y) const;
    /// The topmost layer in the rectangle on whose owner an item can be used.
    [[nodiscard]] virtual Layer* LayerInRect(const Lark::Rect& rect) const;
    [[nodiscard]] virtual Object* ObjectAt(int x, int y);
    /// What the item's cursor picture touches when it is centred on the point.
    [[nodiscard]] Object* ObjectUnderItem(const Object* item, int x, int y) const;
    [[nodiscard]] static Object* GetActiveObjectOfLayer(const Layer* layer);

    /// The point of the scene that is shown at the screen's top-left corner.
    [[nodiscard]] virtual Lark::Point GetViewOrigin() const { return {}; }
    [[nodiscard]] Lark::PointF WorldToScreen(Lark::PointF point) const;
    [[nodiscard]] Lark::PointF ScreenToWorld(Lark::PointF point) const;

    // ---- Layers

    [[nodiscard]] const DrawList& GetLayers() const { return layers; }
    [[nodiscard]] virtual Layer* FindLayer(std::string_view name) const { return layers.Find(name); }
    /// Next to the named layer, or else on top.
    void InsertLayer(std::unique_ptr<Layer> layer, std::string_view name = {},
                     Placement where = Placement::OnTop);
    /// Does nothing with a layer that is null or not in the draw list.
    void MoveLayer(const Layer* layer, std::string_view name, Placement where);
    /// Objects and groups go on pointing at the layer, so keep it for as long as the level.
    std::unique_ptr<Layer> DetachLayer(std::string_view name);
    /// With `finish`, a visible layer stays until its effects have died away.
    void RemoveLayer(std::string_view name, bool finish);
    /// True while a layer that is to go lets its effects end.
    [[nodiscard]] bool IsBeingRemoved(const Layer& layer) const {
        return std::ranges::find(pendingRemovals, &layer) != pendingRemovals.end();
    }
    [[nodiscard]] ISpyLayerTextEffect* FindLayerTextEffect(std::string_view layerName) const;

    // ---- Objects and close-ups

    /// In the order of the file.
    [[nodiscard]] const std::vector<Object*>& GetObjects() const { return objects; }
    [[nodiscard]] Object* FindObject(std::string_view name) const;
    [[nodiscard]] SubLocationBase* FindSubLocation(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<SubLocationBase>>& GetSubLocations() const {
        return subLocations;
    }

    // ---- For developers

    /// Names what lies under the cursor and lists the flags.
    void DrawDebugInfo(Lark::Point cursor, Lark::Graphics* g, Lark::Point textPosition,
                       Lark::Point boxPosition, const Lark::Color& color) const;
    void DrawMasks(Lark::Graphics* g) const;

    Flags flags;
    /// Owns the level's own scripts; its Click actions are the start actions.
    Object rootObject;
    std::vector<TaskRecord> tasks;
    std::map<std::string, Dependency, std::less<>> dependencies;  ///< By task name.
    SceneController* controller = nullptr;                        ///< Set by the board, if it has one.
    Lark::PointF offset;                                          ///< Added to every position in the files.
    bool waitForEffects = false;

protected:
    /// Comes last, when everything else is loaded.
    virtual void LoadExtra(const SimpleXml& /*layerFile*/, const SimpleXml& /*meta*/) {}
    [[nodiscard]] virtual std::unique_ptr<Layer> CreateLayer(const SimpleXmlNode& node);
    [[nodiscard]] virtual std::unique_ptr<Object> CreateObject(const SimpleXmlNode& node);

    /// Lists an object that another level owns, and makes this the level that its scripts act on.
    void BorrowObject(Object& object);
    /// Like `LayerAt`, whether the layer is enabled or not.
    [[nodiscard]] Layer* TopLayerAt(int x, int y) const;

    // The steps of `Update` and `Draw`, for a level that shows only some of its layers.
    using LayerFilter = std::function<bool(const Layer&)>;
    void RemoveIdleLayers();
    void UpdateLayers(float seconds, const LayerFilter& filter = {});
    void RunFlagHandlers();
    void DrawLayers(Lark::Graphics* g, Lark::Point origin, const LayerFilter& filter = {}) const;

private:
    void LoadDocuments(const std::string& path, const std::string& metaPath, SimpleXml& meta);
    void LoadLogic(const SimpleXml& meta);
    void LoadEffect(const SimpleXmlNode& node);
    void LoadSubLocation(const SimpleXmlNode& node);
    void LoadLayerText(const SimpleXmlNode& node);
    [[nodiscard]] TaskRecord LoadTask(const SimpleXmlNode& node) const;
    void AddTop();
    void AddObject(std::unique_ptr<Object> object);
    void ListObject(Object& object);

    void UpdateTimers(float seconds);
    void Retire(const Layer* layer);
    void DrawLayerMask(Lark::Graphics* g, const Layer& layer) const;

    DrawList layers;
    std::vector<Layer*> pendingRemovals;
    /// Kept, since objects and effects may still point at them.
    std::vector<std::unique_ptr<Layer>> removedLayers;
    /// Each with the name of its layer.
    std::vector<std::pair<std::string, std::unique_ptr<ISpyLayerTextEffect>>> layerTexts;
    std::vector<std::unique_ptr<SubLocationBase>> subLocations;

    std::vector<std::unique_ptr<Object>> ownedObjects;
    std::vector<Object*> objects;
    std::map<std::string, Object*, std::less<>> objectsByName;

    ActionList finishActions;
    bool finishActionsSpent = false;
    bool loaded = false;
    LevelTimers timers;
};

}  // namespace ispy
