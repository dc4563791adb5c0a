// How an object is read from its `Object` element.
#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/highlight.h"
#include "ispy/effects/idle.h"
#include "ispy/level.h"
#include "ispy/object.h"
#include "services/xml_values.h"

namespace ispy {
namespace {

std::unique_ptr<ObjectHint> ReadHint(const SimpleXmlNode& node) {
    auto hint = std::make_unique<ObjectHint>();
    const auto addMessage = [&](const SimpleXmlNode& message) {
        hint->messages.push_back({message.GetString("msg"), message.GetString("flags")});
    };
    if (node.HasAttribute("flags")) addMessage(node);
    for (const SimpleXmlNode& message : node.Children("Message")) addMessage(message);
    hint->isDefault = node.GetBool("default");
    hint->unlocked = node.GetString("unlocked");
    hint->enablementCondition = node.GetString("enablementCondition");
    return hint;
}

DropEffect ParseDropEffect(std::string_view word) {
    if (word == "switch") return DropEffect::Switch;
    return word == "special" ? DropEffect::Special : DropEffect::Fly;
}

std::unique_ptr<DragInfo> ReadDrag(Object& owner, const SimpleXmlNode& node) {
    // The sums are made in floats, which cannot overflow.
    const Lark::PointF offset = ToPointF(ToPoint(owner.level->offset));
    const auto shifted = [&](Lark::Point point) { return ToPoint(ToPointF(point) + offset); };
    const auto readRect = [&](std::string_view attribute) {
        const Lark::Rect rect = ParseIntQuad(node.GetString(attribute));
        const Lark::Point corner = shifted({rect.x, rect.y});
        return Lark::Rect(corner.x, corner.y, rect.width, rect.height);
    };

    auto drag = std::make_unique<DragInfo>();
    drag->dropObject = node.GetString("drop_object");
    drag->dropArea = readRect("drop_area");
    drag->dragArea = readRect("drag_area");
    drag->destination = shifted(ParseIntPair(node.GetString("destination")));
    if (node.HasAttribute("target")) drag->target = shifted(ParseIntPair(node.GetString("target")));
    drag->highlight = node.GetString("highlight");
    drag->condition = node.GetString("condition");
    drag->zOrder = node.GetString("z_order");
    drag->pickupSound = node.GetString("sound_pickup");
    drag->dropSound = node.GetString("sound_drop");
    drag->effect = ParseDropEffect(node.GetString("effect"));
    drag->specifyX = node.GetBool("specify_x");
    drag->specifyY = node.GetBool("specify_y");
    drag->multi = node.GetBool("multi");
    drag->byRect = node.GetBool("by_rect");
    drag->stayWhereDragged = node.GetBool("stay_where_dragged");
    LoadActionList(owner, node, drag->actions);
    return drag;
}

/// An element holds a handler of its own when it has the key attribute, and one for each such child.
struct HandlerSyntax {
    std::string_view key;
    std::string_view child;
    std::string_view childKey;
    bool ownExcludesChildren = false;
};

constexpr HandlerSyntax kItemHandlers{"object", "Object", "name"};
constexpr HandlerSyntax kTimerHandlers{"timer_id", "Timer", "timer_id", true};
constexpr HandlerSyntax kFlagHandlers{"state", "Flags", "state"};

std::vector<HandlerEntry> ReadHandlers(Object& owner, const SimpleXmlNode& node,
                                       const HandlerSyntax& syntax) {
    std::vector<HandlerEntry> handlers;
    const auto add = [&](const SimpleXmlNode& element, std::string_view key) {
        handlers.push_back({.key = element.GetString(key),
                            .autoRemove = element.GetBool("auto_remove"),
                            .once = element.GetBool("once")});
        LoadActionList(owner, element, handlers.back().actions);
    };
    if (node.HasAttribute(syntax.key)) {
        add(node, syntax.key);
        if (syntax.ownExcludesChildren) return handlers;
    }
    for (const SimpleXmlNode& child : node.Children(syntax.child)) add(child, syntax.childKey);
    return handlers;
}

std::vector<ObjectMessage> ReadMessages(const SimpleXmlNode& node, std::string_view kind) {
    std::vector<ObjectMessage> messages;
    for (const SimpleXmlNode& each : node.Children(kind)) {
        messages.push_back({each.GetString("condition"), each.GetString("object"), each.GetString("message"),
                            each.GetString("sound")});
    }
    return messages;
}

}  // namespace

void Object::Load(const SimpleXmlNode& node) {
    name = node.GetString("name");
    type = node.GetInt("type");
    active = node.GetBool("active", true);
    noRemove = node.GetBool("noremove");
    noHintScale = node.GetBool("no_hint_scale");
    specialFind = node.GetBool("special_find");
    multitask = node.GetBool("multitask");
    applyByRect = node.HasChild("ApplyByRect");
    hideCursorOnUse = node.HasChild("HideCursorOnUse");
    canUseInventory = !node.HasChild("NoUseInventory");
    level->flags.AddFlags(node.GetString("initial_flags"));
    if (node.HasAttribute("shadow")) shadow = level->FindLayer(node.GetString("shadow"));

    LoadStates(node);
    if (!node.GetBool("visible", true)) SetVisible(false);
    if (const SimpleXmlNode element = node.GetChild("Clicker")) {
        clicker = true;
        taskName = element.GetString("task_name");
        if (taskName.empty()) taskName = name;
    }
    if (const SimpleXmlNode element = node.GetChild("Hint")) hint = ReadHint(element);
    if (const SimpleXmlNode element = node.GetChild("Inventory")) LoadInventoryItem(element);
    LoadHandlers(node);
    LoadEffects(node.GetChild("Effects"));
    hoverMessages = ReadMessages(node.GetChild("Messages"), "Hover");
    clickMessages = ReadMessages(node.GetChild("Messages"), "Click");
    LoadPlacement(node);
    LoadHighlights(node);
    LoadTaskView(node);
}

void Object::LoadStates(const SimpleXmlNode& node) {
    const auto addState = [&](const std::string& layerName, bool shown) {
        Layer* layer = level->FindLayer(layerName);
        if (!layer) return;
        layer->SetOwner(this);
        if (shown) {
            currentState = states.size();
        } else {
            layer->visible = false;
            layer->Update(0);  // Lets a group hide its members.
        }
        states.push_back(layer);
    };
    if (!node.HasChild("Layer")) addState(name, true);
    for (const SimpleXmlNode& state : node.Children("Layer")) {
        addState(state.GetString("name"), state.GetBool("active"));
    }
}

void Object::LoadInventoryItem(const SimpleXmlNode& node) {
    inventoryItem = std::make_unique<InventoryItemInfo>();
    InventoryItemInfo& item = *inventoryItem;
    item.present = node.GetBool("present");
    for (const SimpleXmlNode& part : node.Children("Part")) {
        item.parts.push_back({.picture = XmlReadImage(part, "image"),
                              .position = ReadXmlPoint(part),
                              .objectName = part.GetString("object"),
                              .present = item.present || part.GetBool("present")});
    }
    item.allPartsPresent =
        item.parts.empty() ? item.present : std::ranges::all_of(item.parts, &InventoryPart::present);

    item.picture = XmlReadImage(node, "image");
    item.lockedPicture = XmlReadImage(node, "locked_pic");
    item.cursorPicture = XmlReadImage(node, "cursor_pic");
    if (item.parts.empty() && !item.picture) item.picture = GetCurrentImage();
    if (item.parts.empty() && !item.cursorPicture) item.cursorPicture = item.picture;

    item.show = node.GetBool("show");
    item.noRemove = node.GetBool("no_remove");
    item.singleSlot = node.GetBool("single_slot");
    item.tooltip = node.GetString("tooltip", taskName + "_tip");
    if (taskName.empty()) taskName = node.GetString("group", name);
    for (const SimpleXmlNode& task : node.Children("Task")) item.taskNames.push_back(task.GetString("name"));
}

void Object::LoadHandlers(const SimpleXmlNode& node) {
    LoadActionList(*this, node.GetChild("Click"), clickActions);
    LoadActionList(*this, node.GetChild("Use"), useActions);
    applyHandlers = ReadHandlers(*this, node.GetChild("Apply"), kItemHandlers);
    hoverHandlers = ReadHandlers(*this, node.GetChild("Hover"), kItemHandlers);
    timerHandlers = ReadHandlers(*this, node.GetChild("OnTimer"), kTimerHandlers);
    flagHandlers = ReadHandlers(*this, node.GetChild("FlagChanged"), kFlagHandlers);
    if (const SimpleXmlNode element = node.GetChild("Drag")) drag = ReadDrag(*this, element);
}

void Object::LoadEffects(const SimpleXmlNode& node) {
    LoadEffectList(this, node.GetChild("Hover"), level->offset, hoverEffects);
    LoadIdleEffects(*this, node.GetChild("Idle"), idleEffects);
}

void Object::LoadPlacement(const SimpleXmlNode& node) const {
    const Layer* layer = GetCurrentLayer();
    if (!layer) return;
    graphic::Graphic& picture = *layer->picture;
    if (node.HasAttribute("rotation")) picture.SetRotation(ToRadians(node.GetFloat("rotation")));
    if (node.HasAttribute("dx") || node.HasAttribute("dy")) {
        picture.SetPosition(picture.GetCenterWithOffset() + ReadXmlFloatPoint(node, "dx", "dy"));
    }
    if (node.HasAttribute("scale")) picture.SetScale(node.GetFloat("scale"));
    if (node.HasAttribute("alpha")) picture.SetAlpha(node.GetInt("alpha"));
}

void Object::LoadHighlights(const SimpleXmlNode& node) {
    const auto add = [&](const SimpleXmlNode& parent) {
        const SimpleXmlNode element = parent.GetChild("Highlight");
        Highlight& highlight = highlights.emplace_back();
        if (!element) return;
        highlight = {element.GetString("type"), std::make_unique<HighlightEffect>(this)};
        highlight.effect->LoadFromXml(element);
    };
    if (node.HasChild("Highlight")) return add(node);
    for (const SimpleXmlNode& state : node.Children("Layer")) add(state);
}

void Object::LoadTaskView(const SimpleXmlNode& node) {
    if (node.HasAttribute("contour")) {
        contour = XmlReadImage(node, "contour");
        if (!contour) contour = GetCurrentImage();
    }
    const std::string view = node.GetString("taskViewType");
    taskView = view == "contour" || (view != "text" && contour) ? TaskView::Contour : TaskView::Text;
}

}  // namespace ispy
