#include "hidden_object_boards/scene_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>

#include "base/xml/simple_xml.h"
#include "hidden_object_boards/controller/interface.h"
#include "ispy/multi_screen_level.h"
#include "ispy/sublocations/sub_location.h"

namespace ispy {
namespace {

constexpr char kRoot[] = "Progress";
/// Of a timer, in seconds: a day.
constexpr float kLongestWait = 86'400;

/// The scene's own layers come first, then those of each close-up that is a scene of its own.
std::vector<std::pair<std::string, const Level*>> PartsOf(const Level& scene) {
    std::vector<std::pair<std::string, const Level*>> parts{{"", &scene}};
    for (const auto& closeUp : scene.GetSubLocations()) {
        if (const auto* level = dynamic_cast<const Level*>(closeUp.get()))
            parts.emplace_back(closeUp->GetName(), level);
    }
    return parts;
}

/// The scene itself, or one of its close-ups that is a scene of its own; null when there is none.
template <class Scene>
Scene* FindPart(Scene& scene, const std::string& name) {
    if (name.empty()) return &scene;
    return dynamic_cast<Scene*>(scene.FindSubLocation(name));
}

SceneProgress::LayerState CaptureLayer(const Layer& layer) {
    SceneProgress::LayerState state{
        .name = layer.GetName(), .visible = layer.visible, .enabled = layer.enabled};
    const graphic::Graphic& picture = *layer.picture;
    if (!picture.AreEffectorsDone()) return state;
    state.placed = true;
    state.position = layer.position;
    state.center = picture.center;
    state.offset = picture.GetOffset();
    state.scale = picture.scale;
    state.rotation = picture.rotation;
    state.alpha = picture.color.alpha;
    return state;
}

void RestoreLayer(const SceneProgress::LayerState& state, Layer& layer) {
    layer.visible = state.visible;
    layer.enabled = state.enabled;
    if (!state.placed) return;
    layer.StopEffects(true);
    layer.position = state.position;
    graphic::Graphic& picture = *layer.picture;
    picture.SetScaleX(state.scale.x);
    picture.SetScaleY(state.scale.y);
    picture.SetRotation(state.rotation);
    picture.SetPosition(state.center);
    layer.SetOffset(state.offset);
    picture.SetAlpha(state.alpha);
}

void WritePoint(SimpleXmlNode& node, const char* x, const char* y, Lark::PointF point) {
    node.SetFloat(x, point.x);
    node.SetFloat(y, point.y);
}

Lark::PointF ReadPoint(const SimpleXmlNode& node, const char* x, const char* y, Lark::PointF fallback = {}) {
    return {node.GetFloat(x, fallback.x), node.GetFloat(y, fallback.y)};
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

/// False when the text holds anything but numbers.
bool ReadNumbers(const std::string& text, std::vector<int>& numbers) {
    std::istringstream values(text);
    for (int value = 0; values >> value;) numbers.push_back(value);
    return values.eof();
}

/// Reads the document and checks each name against the scene; returns the first fault, or "".
class Reader {
public:
    Reader(const Level& scene, const Interface& controller, const std::string& known)
        : scene(scene), known(known) {
        if (controller.taskList) {
            for (const auto& task : controller.taskList->GetTasks()) tasks.insert(task.name);
        }
        hasList = controller.taskList != nullptr;
    }

    std::string Read(const SimpleXmlNode& root, SceneProgress& progress) {
        progress.page = root.GetInt("page");
        const auto* pages = dynamic_cast<const MultiScreenLevel*>(&scene);
        if (progress.page < 0 || static_cast<size_t>(progress.page) >= (pages ? pages->GetPageCount() : 1))
            return "no page " + std::to_string(progress.page);
        progress.tutorialShown = root.GetBool("tutorial");
        // A thing counts once for each task that it serves, but for one that may be found again and again;
        // a task that a script completes counts as often as the script says.
        std::set<std::pair<std::string, std::string>> counted;
        for (const SimpleXmlNode& node : root.Children("Found")) {
            progress.finds.push_back({node.GetString("task"), node.GetString("object")});
            const SceneProgress::Find& find = progress.finds.back();
            if (hasList && !tasks.contains(find.task)) return "no task " + find.task;
            if (!hasList && find.object.empty()) return "a find of no object";
            if (find.object.empty()) continue;
            const Object* object = scene.FindObject(find.object);
            if (!object) return "no object " + find.object;
            if (!object->multitask && !counted.emplace(find.task, find.object).second)
                return find.object + " found twice";
        }
        std::set<std::string, std::less<>> shown;
        for (const SimpleXmlNode& node : root.Children("Cell")) {
            progress.cells.push_back(node.GetString("task"));
            const std::string& task = progress.cells.back();
            if (task.empty()) continue;
            if (!tasks.contains(task)) return "no task " + task;
            // A cell holds on to its task, and the list takes a found task out of one cell only.
            if (!shown.insert(task).second) return "the task " + task + " in two cells";
        }
        for (const SimpleXmlNode& node : root.Children("Offered")) {
            progress.activeTasks.push_back(node.GetString("task"));
            if (!tasks.contains(progress.activeTasks.back())) return "no task " + progress.activeTasks.back();
        }
        for (const SimpleXmlNode& node : root.Children("Slot")) {
            progress.slots.push_back(node.GetString("object"));
            const std::string& name = progress.slots.back();
            const Object* object = name.empty() ? nullptr : scene.FindObject(name);
            if (!name.empty() && (!object || !object->clicker)) return "no thing to find " + name;
        }
        for (const SimpleXmlNode& node : root.Children("Flag")) {
            progress.flags.push_back(node.GetString("name"));
            if (!IsKnownFlag(progress.flags.back())) return "no flag " + progress.flags.back();
        }
        for (const SimpleXmlNode& node : root.Children("Part")) {
            if (std::string fault = ReadPart(node, progress); !fault.empty()) return fault;
        }
        for (const SimpleXmlNode& node : root.Children("Object")) {
            progress.objects.push_back({.name = node.GetString("name"),
                                        .enabled = node.GetBool("enabled", true),
                                        .active = node.GetBool("active", true),
                                        .found = node.GetBool("found"),
                                        .state = node.GetInt("state")});
            const SceneProgress::ObjectState& state = progress.objects.back();
            const Object* object = scene.FindObject(state.name);
            if (!object) return "no object " + state.name;
            if (!ReadNumbers(node.GetString("spent"), progress.objects.back().spent) ||
                std::ranges::any_of(state.spent,
                                    [&](int place) { return place < 0 || place >= object->CountOnceOnly(); }))
                return "no such once-only part of " + state.name;
            if (state.state < 0 ||
                (state.state > 0 && static_cast<size_t>(state.state) >= object->states.size()))
                return "no state " + std::to_string(state.state) + " of " + state.name;
        }
        for (const SimpleXmlNode& node : root.Children("Timer")) {
            const auto seconds = [&](const char* name) {
                const float value = node.GetFloat(name);
                return std::isfinite(value) ? std::clamp(value, 0.0f, kLongestWait) : 0.0f;
            };
            progress.timers.push_back({node.GetString("part"),
                                       {.name = node.GetString("name"),
                                        .minimumTime = seconds("min"),
                                        .maximumTime = seconds("max"),
                                        .repeat = node.GetBool("repeat"),
                                        .fireTime = seconds("left")}});
            if (!FindPart(scene, progress.timers.back().part))
                return "no close-up " + progress.timers.back().part;
            if (progress.timers.back().timer.name.empty()) return "a timer of no name";
        }
        for (const SimpleXmlNode& node : root.Children("Item")) {
            progress.items.push_back(node.GetString("name"));
            const Object* item = scene.FindObject(progress.items.back());
            if (!item || !item->HasInventoryItem()) return "no item " + progress.items.back();
        }
        if (const SimpleXmlNode board = root.GetChild("Board")) {
            if (!ReadNumbers(board.GetString("values"), progress.boardState))
                return "the board's numbers do not read";
        }
        progress.heldItem = root.GetString("held");
        if (!progress.heldItem.empty() &&
            std::ranges::find(progress.items, progress.heldItem) == progress.items.end())
            return "the item in hand " + progress.heldItem + " is not carried";
        return {};
    }

private:
    std::string ReadPart(const SimpleXmlNode& node, SceneProgress& progress) const {
        const std::string name = node.GetString("name");
        const Level* part = FindPart(scene, name);
        if (!part) return "no close-up " + name;
        // What a part does not list is taken away, so each is listed once, whole.
        if (std::ranges::find(progress.parts, name, &decltype(progress.parts)::value_type::first) !=
            progress.parts.end())
            return "the close-up " + name + " twice";
        std::vector<SceneProgress::LayerState> layers;
        for (const SimpleXmlNode& entry : node.Children("Layer")) {
            SceneProgress::LayerState state{.name = entry.GetString("name"),
                                            .visible = entry.GetBool("visible", true),
                                            .enabled = entry.GetBool("enabled", true),
                                            .placed = entry.HasAttribute("cx")};
            if (!part->FindLayer(state.name)) return "no layer " + state.name;
            if (state.placed) {
                state.position = ReadPoint(entry, "x", "y");
                state.center = ReadPoint(entry, "cx", "cy");
                state.offset = ReadPoint(entry, "ox", "oy");
                state.scale = ReadPoint(entry, "sx", "sy", {1, 1});
                state.rotation = entry.GetFloat("angle");
                state.alpha = std::clamp(entry.GetInt("alpha", 255), 0, 255);
            }
            layers.push_back(state);
        }
        progress.parts.emplace_back(name, std::move(layers));
        return {};
    }

    /// The scene's files name every flag that its scripts raise; the task list raises those of its tasks.
    [[nodiscard]] bool IsKnownFlag(const std::string& flag) const {
        if (flag.empty()) return false;
        if (known.find(flag) != std::string::npos) return true;
        for (const char* event : {"_activated]", "_changed]", "_completed]"}) {
            const size_t length = std::char_traits<char>::length(event);
            if (flag.size() > length + 1 && flag.front() == '[' && flag.ends_with(event) &&
                tasks.contains(flag.substr(1, flag.size() - length - 1)))
                return true;
        }
        return false;
    }

    const Level& scene;
    const std::string& known;
    std::set<std::string, std::less<>> tasks;
    bool hasList = false;  ///< A board without one lists the finds by their objects alone.
};

/// The names in the set, which prints them with a separator after each.
std::vector<std::string> NamesOf(const Flags& flags) {
    std::vector<std::string> names;
    const std::string text = flags.ToText();
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find(" , ", start);
        names.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 3;
    }
    std::erase(names, std::string());
    return names;
}

/// A close-up comes back shut, and a shut one's timers stand still: what a timer of one was counting down to
/// when the player left happens now, on the scene's flags, as it would have while the close-up was open.
void RunCloseUpTimers(const SceneProgress& progress, Level& scene) {
    for (const auto& [name, timer] : progress.timers) {
        Level* closeUp = name.empty() ? nullptr : FindPart(scene, name);
        if (!closeUp) continue;
        closeUp->flags.Assign(scene.flags);
        closeUp->RunTimerHandlers(timer.name);
        scene.flags.Assign(closeUp->flags);
    }
}

}  // namespace

std::string StampOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char letter : text) {
        hash ^= static_cast<unsigned char>(letter);
        hash *= 1099511628211ULL;
    }
    char printed[17];
    std::snprintf(printed, sizeof printed, "%016llx", static_cast<unsigned long long>(hash));
    return printed;
}

SceneProgress CaptureProgress(const Level& scene, const Interface& controller, const std::string& stamp) {
    // While a close-up is open, its copy of the flags is the one in play.
    SceneProgress progress{.stamp = stamp, .flags = NamesOf(controller.level->flags)};
    // The scene comes back with its close-ups shut.
    for (const auto& closeUp : scene.GetSubLocations())
        std::erase(progress.flags, "[sublocation_" + closeUp->GetName() + "]");
    for (const auto& [task, object] : controller.countedFinds)
        progress.finds.push_back({task, object ? object->name : std::string()});
    // What is on its way counts as arrived.
    const std::vector<Object*> underWay = controller.GetObjectsUnderWay();
    for (const Object* object : underWay) {
        if (object->clicker) progress.finds.push_back({object->taskName, object->name});
    }
    if (const ISpyTaskShower* list = controller.taskList) {
        progress.cells = list->GetShownTasks();
        for (const auto& task : list->GetTasks()) {
            if (task.active) progress.activeTasks.push_back(task.name);
        }
    }
    for (const auto& [name, part] : PartsOf(scene)) {
        std::vector<SceneProgress::LayerState> layers;
        // One that is on its way out counts as gone.
        for (const auto& layer : part->GetLayers()) {
            if (!part->IsBeingRemoved(*layer)) layers.push_back(CaptureLayer(*layer));
        }
        progress.parts.emplace_back(name, std::move(layers));
    }
    // What is held goes back to where it was picked up, and its drop place stops blinking.
    if (const Drag* held = controller.GetDrag()) {
        for (auto& [name, layers] : progress.parts) {
            for (SceneProgress::LayerState& state : layers) {
                if (state.name == held->layer.GetName()) state = {.name = state.name};
                if (state.name == held->object.drag->highlight)
                    state = {.name = state.name, .visible = false};
            }
        }
    }
    for (const auto& [name, part] : PartsOf(scene)) {
        for (const LevelTimer& timer : part->GetPendingTimers()) progress.timers.push_back({name, timer});
    }
    for (const Object* object : scene.GetObjects()) {
        progress.objects.push_back({.name = object->name,
                                    .enabled = object->enabled,
                                    .active = object->active,
                                    .found = object->found,
                                    .state = static_cast<int>(object->currentState),
                                    .spent = object->GetSpentOnceOnly()});
    }
    if (controller.inventory) {
        for (const Object* item : controller.inventory->ListItems()) progress.items.push_back(item->name);
        for (const Object* object : underWay) {
            if (object->HasInventoryItem()) progress.items.push_back(object->name);
        }
        if (const Object* held = controller.inventory->GetHeldItem()) progress.heldItem = held->name;
    }
    if (const auto* pages = dynamic_cast<const MultiScreenLevel*>(&scene))
        progress.page = static_cast<int>(pages->GetPageIndex());
    return progress;
}

void WriteProgress(const SceneProgress& progress, SimpleXml& document) {
    SimpleXmlNode root = document.AddRoot(kRoot);
    root.SetString("stamp", progress.stamp);
    if (progress.page != 0) root.SetInt("page", progress.page);
    if (!progress.heldItem.empty()) root.SetString("held", progress.heldItem);
    if (progress.tutorialShown) root.SetBool("tutorial", true);
    for (const SceneProgress::Find& find : progress.finds) {
        SimpleXmlNode node = root.AddChild("Found");
        node.SetString("task", find.task);
        if (!find.object.empty()) node.SetString("object", find.object);
    }
    for (const std::string& task : progress.cells) root.AddChild("Cell").SetString("task", task);
    for (const std::string& task : progress.activeTasks) root.AddChild("Offered").SetString("task", task);
    for (const std::string& object : progress.slots) {
        SimpleXmlNode node = root.AddChild("Slot");
        if (!object.empty()) node.SetString("object", object);
    }
    for (const std::string& flag : progress.flags) root.AddChild("Flag").SetString("name", flag);
    for (const auto& [name, layers] : progress.parts) {
        SimpleXmlNode part = root.AddChild("Part");
        part.SetString("name", name);
        for (const SceneProgress::LayerState& state : layers) {
            SimpleXmlNode node = part.AddChild("Layer");
            node.SetString("name", state.name);
            node.SetBool("visible", state.visible);
            node.SetBool("enabled", state.enabled);
            if (!state.placed) continue;
            WritePoint(node, "x", "y", state.position);
            WritePoint(node, "cx", "cy", state.center);
            WritePoint(node, "ox", "oy", state.offset);
            WritePoint(node, "sx", "sy", state.scale);
            node.SetFloat("angle", state.rotation);
            node.SetInt("alpha", state.alpha);
        }
    }
    for (const SceneProgress::ObjectState& state : progress.objects) {
        SimpleXmlNode node = root.AddChild("Object");
        node.SetString("name", state.name);
        node.SetBool("enabled", state.enabled);
        node.SetBool("active", state.active);
        node.SetBool("found", state.found);
        node.SetInt("state", state.state);
        if (!state.spent.empty()) node.SetString("spent", JoinNumbers(state.spent));
    }
    for (const auto& [part, timer] : progress.timers) {
        SimpleXmlNode node = root.AddChild("Timer");
        if (!part.empty()) node.SetString("part", part);
        node.SetString("name", timer.name);
        node.SetFloat("min", timer.minimumTime);
        node.SetFloat("max", timer.maximumTime);
        if (timer.repeat) node.SetBool("repeat", true);
        node.SetFloat("left", timer.fireTime);
    }
    for (const std::string& item : progress.items) root.AddChild("Item").SetString("name", item);
    if (!progress.boardState.empty())
        root.AddChild("Board").SetString("values", JoinNumbers(progress.boardState));
}

std::optional<SceneProgress> ReadProgress(const SimpleXml& document, const Level& scene,
                                          const Interface& controller, const std::string& stamp,
                                          const std::string& known, std::string& fault) {
    SceneProgress progress;
    const SimpleXmlNode root = document.GetRoot(kRoot);
    if (!root) {
        // Only a document with no element at all is an empty progress.
        if (!document.GetFirstRoot()) return progress;
        fault = "it is no progress file";
        return std::nullopt;
    }
    progress.stamp = root.GetString("stamp");
    if (progress.stamp != stamp) {
        fault = "it was made for another version of the level";
        return std::nullopt;
    }
    fault = Reader(scene, controller, known).Read(root, progress);
    if (!fault.empty()) return std::nullopt;
    return progress;
}

void ApplyProgress(const SceneProgress& progress, Level& scene, Interface& controller) {
    if (auto* pages = dynamic_cast<MultiScreenLevel*>(&scene))
        pages->TurnToPage(static_cast<size_t>(progress.page));
    // The list counts the finds again, as it did when they were made; the scene is then set as it was.
    ISpyTaskShower* list = controller.taskList;
    if (list) list->replaying = true;
    for (const SceneProgress::Find& find : progress.finds) {
        Object* object = find.object.empty() ? nullptr : scene.FindObject(find.object);
        controller.OnTaskObjectFound(find.task, object);
    }
    if (list) {
        list->replaying = false;
        // Which tasks come next is partly chance, so the list is shown as it stood.
        list->SetActiveTasks(progress.activeTasks);
        list->ShowTasks(progress.cells);
    }
    // The file was checked against the scene before its start actions ran, which may have taken a layer
    // away since; what is gone is passed over.
    for (const auto& [name, layers] : progress.parts) {
        Level* found = FindPart(scene, name);
        if (!found) continue;
        Level& part = *found;
        for (const SceneProgress::LayerState& state : layers) {
            if (Layer* layer = part.FindLayer(state.name)) RestoreLayer(state, *layer);
        }
        // A layer that the scene's scripts took away is not in the progress.
        std::vector<std::string> gone;
        for (const auto& layer : part.GetLayers()) {
            const bool kept = std::ranges::any_of(layers, [&](const SceneProgress::LayerState& state) {
                return state.name == layer->GetName();
            });
            if (!kept && layer->GetName() != kTopName) gone.push_back(layer->GetName());
        }
        for (const std::string& layer : gone) part.RemoveLayer(layer, false);
        // Then they are drawn in their saved order.
        for (size_t index = 1; index < layers.size(); ++index) {
            Layer* layer = part.FindLayer(layers[index].name);
            if (layer && part.FindLayer(layers[index - 1].name))
                part.MoveLayer(layer, layers[index - 1].name, Placement::After);
        }
    }
    for (const SceneProgress::ObjectState& state : progress.objects) {
        Object* found = scene.FindObject(state.name);
        if (!found) continue;
        Object& object = *found;
        object.enabled = state.enabled;
        object.active = state.active;
        object.found = state.found;
        object.currentState =
            std::min(static_cast<size_t>(state.state), object.states.empty() ? 0 : object.states.size() - 1);
        object.SetSpentOnceOnly(state.spent);
    }
    for (const auto& [name, timer] : progress.timers) {
        if (Level* part = FindPart(scene, name); part && (name.empty() || timer.repeat))
            part->ResumeTimer(timer);
    }
    if (controller.inventory) {
        std::vector<Object*> items;
        for (const std::string& name : progress.items) {
            if (Object* item = scene.FindObject(name)) items.push_back(item);
        }
        controller.inventory->ReplaceItems(
            items, progress.heldItem.empty() ? nullptr : scene.FindObject(progress.heldItem));
    }
    Flags restored;
    for (const std::string& flag : progress.flags) restored.AddFlags(flag);
    scene.flags.Assign(restored);
    // The scripts have seen these flags come already.
    scene.flags.changed = false;
    // A find that was on its way counted only now, and its cell is free.
    if (list) list->FillEmptyCells();
    RunCloseUpTimers(progress, scene);
}

}  // namespace ispy
