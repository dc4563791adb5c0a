// The optional parts of a scene object: what it is in the inventory, how it is dragged, what it tells.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "ispy/actions/action.h"
#include "services/game_look.h"

namespace ispy {

/// Actions, and the key that says when they run: an item pattern, a timer's name or a flag expression.
struct HandlerEntry {
    std::string key;
    ActionList actions;
    // For FlagChanged handlers.
    bool autoRemove = false;  ///< The flags that the key lists are taken out after it has run.
    bool once = false;
    bool done = false;
};

struct ObjectMessage {
    std::string condition;
    std::string object;   ///< A pattern for the item in hand.
    std::string message;  ///< A text id.
    std::string sound;
};

struct ObjectHint {
    struct Message {
        std::string message;  ///< A text id.
        std::string flags;    ///< An expression, like the two below.
    };

    std::vector<Message> messages;
    std::string unlocked;
    std::string enablementCondition;  ///< While it fails, the random hint passes the object over.
    bool isDefault = false;
};

enum class DropEffect {
    Fly,      ///< The picture goes to the destination.
    Switch,   ///< The object takes its next state and is clicked.
    Special,  ///< The object is clicked.
};

/// Its places are in the scene, with the level's offset added.
struct DragInfo {
    std::string dropObject;  ///< When it is named, its bounds stand for `dropArea`.
    Lark::Rect dropArea;
    Lark::Rect dragArea;
    Lark::Point destination;
    /// The point of the picture that must land in the drop area; without it, the cursor must.
    std::optional<Lark::Point> target;
    std::string highlight;  ///< The layer that blinks during the drag, or empty.
    std::string condition;
    std::string zOrder;  ///< "before:layer" or "after:layer".
    std::string pickupSound;
    std::string dropSound;
    ActionList actions;
    DropEffect effect = DropEffect::Fly;
    bool specifyX = false;  ///< A flying picture keeps the x at which it was let go.
    bool specifyY = false;
    bool multi = false;  ///< It can be dropped again and again.
    bool byRect = false;
    bool stayWhereDragged = false;
    bool done = false;
};

/// One piece of an item that is put together.
struct InventoryPart {
    ImageHandle picture;
    Lark::Point position;  ///< Within the item.
    std::string objectName;
    Object* object = nullptr;  ///< The object of that name, once the level is linked.
    bool present = false;
};

/// Any of the pictures may be missing.
struct InventoryItemInfo {
    ImageHandle picture;
    ImageHandle lockedPicture;
    ImageHandle cursorPicture;
    std::vector<InventoryPart> parts;
    std::vector<std::string> taskNames;  ///< While there are any, using the item does not consume it.
    std::string tooltip;                 ///< A text id.
    bool noRemove = false;
    bool present = false;  ///< In the inventory from the start.
    bool show = false;
    bool allPartsPresent = false;
    bool singleSlot = false;
};

}  // namespace ispy
