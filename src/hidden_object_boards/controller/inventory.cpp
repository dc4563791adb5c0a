#include "hidden_object_boards/controller/inventory.h"

#include "hidden_object_boards/controller/interface.h"

namespace ispy {

Inventory::Inventory(Interface& controller) : controller(controller) {
    controller.inventory = this;
}

void Inventory::AddPresentItems() {
    Stock([this] {
        for (Object* object : controller.level->GetObjects()) {
            const InventoryItemInfo* item = object->inventoryItem.get();
            if (!item) continue;
            if (item->present) object->SetVisible(false);
            if (item->show) {
                InsertItem(object);
            } else if (item->present) {
                AddItem(object);
            }
        }
    });
}

}  // namespace ispy
