// What a player has made of a scene, kept in the player's folder so that the scene can go on from there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/geometry.h"
#include "ispy/level_timers.h"

class SimpleXml;

namespace ispy {

class Interface;
class Level;

/// A document that holds nothing but its declaration is a progress with nothing to restore.
struct SceneProgress {
    /// A layer of the scene or of one of its close-ups, by its name.
    struct LayerState {
        std::string name;
        bool visible = true;
        bool enabled = true;
        /// Left out while an effect moves the picture, which then starts where the scene has it.
        bool placed = false;
        Lark::PointF position;
        Lark::PointF center;
        Lark::PointF offset;
        Lark::PointF scale{1, 1};
        float rotation = 0;
        int alpha = 255;
    };
    struct ObjectState {
        std::string name;
        bool enabled = true;
        bool active = true;
        bool found = false;
        int state = 0;
        std::vector<int> spent;  ///< Of its once-only actions and handlers, those that have run.
    };
    /// A timer that a script of the scene or of one of its close-ups has set, with the seconds it has left.
    struct TimerState {
        std::string part;
        LevelTimer timer;
    };
    struct Find {
        std::string task;
        std::string object;  ///< Empty for a task that a script completes.
    };

    /// Of the scene's files, so that a progress is never laid over a level that has changed since.
    std::string stamp;
    std::vector<Find> finds;               ///< In the order in which they counted.
    std::vector<std::string> cells;        ///< The task in each cell of the list, "" for an empty one.
    std::vector<std::string> activeTasks;  ///< Those that the list offers.
    /// What each opened slot of a board's find list shows, "" for a blank one.
    std::vector<std::string> slots;
    std::vector<std::string> flags;
    /// Each part's layers in the order in which they are drawn; the scene's own part is named "".
    std::vector<std::pair<std::string, std::vector<LayerState>>> parts;
    std::vector<ObjectState> objects;
    std::vector<TimerState> timers;
    std::vector<std::string> items;
    std::string heldItem;
    int page = 0;                 ///< Of a scene of several pages.
    bool tutorialShown = false;   ///< The level's tutorial is not started again.
    std::vector<int> boardState;  ///< What the board keeps of its own, such as a puzzle's numbers.
};

/// The scene as it stands. Nothing that is still flying to the panel counts yet.
SceneProgress CaptureProgress(const Level& scene, const Interface& controller, const std::string& stamp);
void WriteProgress(const SceneProgress& progress, SimpleXml& document);

/// Null with the reason when the document is damaged, belongs to another version of the level, or names
/// what the scene does not have; `known` is the text of the scene's files, in which every flag is named.
std::optional<SceneProgress> ReadProgress(const SimpleXml& document, const Level& scene,
                                          const Interface& controller, const std::string& stamp,
                                          const std::string& known, std::string& fault);

/// Lays a progress that `ReadProgress` accepted over the scene, once its start actions have run.
void ApplyProgress(const SceneProgress& progress, Level& scene, Interface& controller);

/// A short hash of the scene's files, as a progress names them.
std::string StampOf(std::string_view text);

}  // namespace ispy
