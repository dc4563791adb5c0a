// The bookkeeping of what the player has to find. It draws nothing: the panels that show tasks derive from
// it.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "ispy/level.h"

namespace ispy {

class Interface;

enum class TaskKind {
    Clicker = 1,  ///< Things to find.
    Scripted = 2,
    Blocker = 4,  ///< Scripted, and nothing else is offered until it is done.
};

/// It tells the scene's scripts of its progress by the flags "[name_activated]", "[name_changed]" and
/// "[name_completed]".
class ISpyTaskShower {
public:
    struct TaskData {
        std::string name;
        std::string text;
        std::string textForSeveral;
        TaskKind kind = TaskKind::Clicker;
        bool hidden = false;  ///< Never shown, and not counted.
        bool active = false;  ///< Offered to the player.
        int count = 0;        ///< Finds still to be made.
        std::string next;
        int priority = 0;
        std::vector<Object*> objects;
    };

    /// The level may be null.
    explicit ISpyTaskShower(Level* level) : level(level) {}
    virtual ~ISpyTaskShower() = default;

    /// The level's clickers by their task names, and then its `Task` records.
    void LoadTasks();
    /// A second entry of one name raises that task's count. The object may be null.
    void AddTask(const std::string& name, Object* object, TaskKind kind, bool hidden = false);
    void ShowInitialTasks(int count);

    /// True when that completed the task. Either the name or the object may be missing.
    virtual bool TaskFound(const std::string& name, Object* object);
    /// The task may be null.
    virtual void ActivateTask(TaskData* task, bool active);
    void ActivateAllTasks();
    /// For testing a scene: everything can be found at once.
    void ToggleAllActive();

    [[nodiscard]] const std::list<TaskData>& GetTasks() const { return tasks; }
    /// By name or, without one, by object. Null when there is none.
    [[nodiscard]] const TaskData* FindTask(const std::string& name, const Object* object) const;
    [[nodiscard]] bool IsEmpty() const { return tasks.empty(); }
    [[nodiscard]] int CountRemaining() const;
    /// Also answers for "[all_clickers]" and "[last]".
    [[nodiscard]] bool IsTaskPending(const std::string& name, const Object* object = nullptr) const;
    [[nodiscard]] bool IsObjectPending(const Object* object) const { return IsTaskPending({}, object); }
    /// One of the objects that are wanted now, or null. The controller may be null.
    virtual Object* PickHintObject(const Interface* controller);

    // ---- For a saved progress

    /// The task in each cell, "" for an empty one. A list that shows no cells has none.
    [[nodiscard]] virtual std::vector<std::string> GetShownTasks() const { return {}; }
    /// Shows the named tasks in the cells, in order, at once. A name that is no task leaves its cell empty.
    virtual void ShowTasks(const std::vector<std::string>& /*names*/) {}
    /// Gives each empty cell the next task that may be offered.
    virtual void FillEmptyCells() {}
    /// Offers these tasks and no others, as a saved list did; the objects are the caller's.
    void SetActiveTasks(const std::vector<std::string>& names);

    // ---- For the panels

    /// Where on the screen a found object flies to.
    [[nodiscard]] virtual Lark::PointF GetTaskTargetPoint(const std::string& /*name*/,
                                                          const Object* /*object*/) const {
        return {};
    }
    [[nodiscard]] virtual bool AreAnimationsDone() const { return true; }
    virtual void ClearCells() {}
    /// The player is to choose the task for which a hint is cast.
    virtual void StartHintMode(const std::string& /*hintKind*/, float /*cost*/) {}
    virtual void EndHintMode() {}

    int total = 0;  ///< What `CountRemaining` was at the start; the owner stores it.
    /// Set while the finds of a saved progress are counted again: the panels then neither sound nor reward.
    bool replaying = false;
    Object* lastHintObject = nullptr;

protected:
    /// Either may be null, and they are the same when only the count has changed.
    virtual void ReplaceTask(TaskData* /*oldTask*/, TaskData* /*newTask*/) {}
    virtual void OnTaskProgress(bool /*completed*/, const TaskData& /*task*/) {}
    virtual void OnTaskRemoved(const TaskData& /*task*/, Object* /*object*/) {}
    [[nodiscard]] virtual bool IsTaskShown(const TaskData& /*task*/) const { return true; }
    /// Once met, they stay met.
    virtual bool DependenciesMet(const TaskData& task);
    TaskData* PickNextTask(const TaskData* completed);

    Level* level;
    std::list<TaskData> tasks;
    bool allActive = false;

private:
    [[nodiscard]] bool IsSpecialTaskPending(const std::string& name) const;
    [[nodiscard]] std::vector<TaskData*> FindCandidates();
    /// Those of the close-up, while one is open.
    [[nodiscard]] Flags& GetSceneFlags() const;
    void RaiseFlag(const TaskData& task, const char* event) const;
};

/// The objects among which a hint chooses. Those whose hint is locked come second.
class HintCandidates {
public:
    /// Leaves out what is found already, and what the controller, if there is one, cannot point at.
    void Consider(Object* object, const Interface* controller);
    /// Both are null when there is none.
    [[nodiscard]] Object* PickRandom() const;
    [[nodiscard]] Object* PickFirst() const { return Best().empty() ? nullptr : Best().front(); }

private:
    [[nodiscard]] const std::vector<Object*>& Best() const { return open.empty() ? locked : open; }

    std::vector<Object*> open;
    std::vector<Object*> locked;
};

}  // namespace ispy
