#include "hidden_object_boards/controller/task_list.h"

#include <algorithm>

#include "base/random.h"
#include "hidden_object_boards/controller/interface.h"
#include "services/texts.h"

namespace ispy {
namespace {

template <class Item>
Item* PickAny(const std::vector<Item*>& items) {
    return items.empty() ? nullptr : items[Lark::GameRandBelow(static_cast<int>(items.size()))];
}

}  // namespace

void ISpyTaskShower::LoadTasks() {
    for (Object* object : level->GetObjects()) {
        if (object->clicker) AddTask(object->taskName, object, TaskKind::Clicker);
    }
    for (const TaskRecord& record : level->tasks)
        AddTask(record.name, record.object, record.blocker ? TaskKind::Blocker : TaskKind::Scripted,
                record.hidden);
}

void ISpyTaskShower::AddTask(const std::string& name, Object* object, TaskKind kind, bool hidden) {
    auto task = std::ranges::find(tasks, name, &TaskData::name);
    if (task == tasks.end()) {
        const LevelTexts& texts = GameServices::Instance().GetLevelTexts();
        task =
            tasks.insert(task, {name, texts.GetText(name), texts.FindText(name + "_multiple"), kind, hidden});
        if (level && level->dependencies.contains(name)) {
            task->next = level->dependencies[name].next;
            task->priority = level->dependencies[name].priority;
        }
    }
    ++task->count;
    if (object) task->objects.push_back(object);
}

const ISpyTaskShower::TaskData* ISpyTaskShower::FindTask(const std::string& name,
                                                         const Object* object) const {
    if (name.empty() && !object) return nullptr;
    for (const TaskData& task : tasks) {
        if (name.empty() ? std::ranges::count(task.objects, object) > 0 : task.name == name) return &task;
    }
    return name.empty() ? FindTask(object->name, nullptr) : nullptr;
}

int ISpyTaskShower::CountRemaining() const {
    return static_cast<int>(std::ranges::count(tasks, false, &TaskData::hidden));
}

bool ISpyTaskShower::IsTaskPending(const std::string& name, const Object* object) const {
    if (name.starts_with('[')) return IsSpecialTaskPending(name);
    const TaskData* task = FindTask(name, object);
    return task && task->count > 0;
}

bool ISpyTaskShower::IsSpecialTaskPending(const std::string& name) const {
    if (name == "[last]") return tasks.size() > 1;
    return name == "[all_clickers]" && std::ranges::any_of(tasks, [](const TaskData& task) {
               return std::ranges::any_of(task.objects, &Object::clicker);
           });
}

Flags& ISpyTaskShower::GetSceneFlags() const {
    return level->controller && level->controller->level ? level->controller->level->flags : level->flags;
}

void ISpyTaskShower::RaiseFlag(const TaskData& task, const char* event) const {
    if (level) GetSceneFlags().AddFlags("[" + task.name + "_" + event + "]");
}

bool ISpyTaskShower::TaskFound(const std::string& name, Object* object) {
    if (object && object->multitask) object->enabled = false;
    const auto place =
        std::ranges::find(tasks, FindTask(name, object), [](const TaskData& task) { return &task; });
    if (place == tasks.end()) return false;

    TaskData& task = *place;
    if (const auto entry = std::ranges::find(task.objects, object); entry != task.objects.end())
        task.objects.erase(entry);
    if (--task.count > 0) {
        RaiseFlag(task, "changed");
        OnTaskProgress(false, task);
        ReplaceTask(&task, &task);
        return false;
    }
    OnTaskProgress(true, task);
    if (IsTaskShown(task)) {
        TaskData* next = PickNextTask(&task);
        ReplaceTask(&task, next);
        ActivateTask(next, true);
    }
    if (level) level->dependencies.erase(task.name);
    RaiseFlag(task, "completed");
    OnTaskRemoved(task, object);
    tasks.erase(place);
    return true;
}

void ISpyTaskShower::ActivateTask(TaskData* task, bool active) {
    if (!task) return;
    task->active = active;
    for (Object* object : task->objects) object->enabled = active;
    if (active) RaiseFlag(*task, "activated");
}

void ISpyTaskShower::SetActiveTasks(const std::vector<std::string>& names) {
    for (TaskData& task : tasks) task.active = std::ranges::find(names, task.name) != names.end();
}

void ISpyTaskShower::ActivateAllTasks() {
    for (TaskData& task : tasks) ActivateTask(&task, true);
}

void ISpyTaskShower::ToggleAllActive() {
    allActive = !allActive;
    for (TaskData& task : tasks) ActivateTask(&task, allActive || task.hidden || IsTaskShown(task));
}

bool ISpyTaskShower::DependenciesMet(const TaskData& task) {
    if (!level) return true;
    const auto entry = level->dependencies.find(task.name);
    if (entry == level->dependencies.end()) return true;
    const auto isPending = [this](const std::string& name) { return IsTaskPending(name); };
    if (!GetSceneFlags().Evaluate(entry->second.flags) || std::ranges::any_of(entry->second.tasks, isPending))
        return false;
    level->dependencies.erase(entry);
    return true;
}

ISpyTaskShower::TaskData* ISpyTaskShower::PickNextTask(const TaskData* completed) {
    if (completed && !completed->next.empty()) {
        const auto next = std::ranges::find(tasks, completed->next, &TaskData::name);
        // One that is offered already must not get a second cell.
        const bool free = next != tasks.end() && !(next->active && IsTaskShown(*next)) && next->count > 0;
        if (free && !next->hidden && DependenciesMet(*next)) return &*next;
    }
    return PickAny(FindCandidates());
}

std::vector<ISpyTaskShower::TaskData*> ISpyTaskShower::FindCandidates() {
    const auto blocks = [](const TaskData& task) { return task.kind == TaskKind::Blocker && task.count > 0; };
    const bool blocked = std::ranges::any_of(tasks, blocks);
    std::vector<TaskData*> candidates;
    int best = 0;
    for (TaskData& task : tasks) {
        if (task.count <= 0) continue;
        if (allActive || blocked) {
            if (allActive ? !IsTaskShown(task) : blocks(task) && !task.active) candidates.push_back(&task);
        } else if (!task.active && !task.hidden && DependenciesMet(task) && task.priority >= best) {
            if (task.priority > best) candidates.clear();
            best = task.priority;
            candidates.push_back(&task);
        }
    }
    return candidates;
}

void ISpyTaskShower::ShowInitialTasks(int count) {
    for (TaskData& task : tasks) ActivateTask(&task, task.hidden && DependenciesMet(task));
    for (int place = 0; place < count; ++place) {
        TaskData* task = PickNextTask(nullptr);
        if (!task) return;
        ActivateTask(task, true);
        ReplaceTask(nullptr, task);
    }
}

Object* ISpyTaskShower::PickHintObject(const Interface* controller) {
    HintCandidates candidates;
    for (const TaskData& task : tasks) {
        if (!task.active || task.hidden) continue;
        for (Object* object : task.objects) {
            const bool allowed =
                !level || !object->hint || GetSceneFlags().Evaluate(object->hint->enablementCondition);
            if (allowed) candidates.Consider(object, controller);
        }
    }
    return lastHintObject = candidates.PickRandom();
}

void HintCandidates::Consider(Object* object, const Interface* controller) {
    if (object->found) return;
    if (object->IsHintLocked()) {
        locked.push_back(object);
    } else if (!controller || controller->IsHintable(*object)) {
        open.push_back(object);
    }
}

Object* HintCandidates::PickRandom() const {
    return PickAny(Best());
}

}  // namespace ispy
