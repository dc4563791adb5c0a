// What the scene's controller asks of an inventory.
#pragma once

#include <vector>

#include "display/geometry.h"

namespace ispy {

class Interface;
class Object;

class Inventory {
public:
    /// Makes itself the controller's inventory.
    explicit Inventory(Interface& controller);
    virtual ~Inventory() = default;

    /// Takes in the items with which the level starts.
    void AddPresentItems();
    /// Runs `adding` as the level is built, which may be while another level is played, so that none of
    /// the items that it adds is introduced to the player.
    template <class Adding>
    void Stock(const Adding& adding) {
        stocking = true;
        adding();
        stocking = false;
    }

    virtual void AddItem(Object* /*object*/) {}
    virtual void InsertItem(Object* object) { AddItem(object); }
    /// Answers with the next item of the same stack, or null.
    virtual Object* TakeItem(Object* /*object*/) { return nullptr; }
    /// Drops the items whose tasks are all done.
    virtual void RefreshItems() {}

    /// Every item carried, stack by stack.
    [[nodiscard]] virtual std::vector<Object*> ListItems() const { return {}; }
    /// Carries these in place of what it carries, without introducing them, and puts the item, if any, in
    /// hand.
    virtual void ReplaceItems(const std::vector<Object*>& /*items*/, Object* /*held*/) {}
    [[nodiscard]] virtual Object* GetHeldItem() const { return nullptr; }
    virtual void ReleaseHeldItem() {}
    /// The item in hand glides from its cell to the pointer.
    virtual void ShowHeldCursor() {}
    /// Where on the screen the item flies to.
    [[nodiscard]] virtual Lark::PointF GetItemPoint(const Object* /*object*/) const { return {}; }

protected:
    Interface& controller;
    bool stocking = false;  ///< True while `AddPresentItems` or `Stock` runs.
};

}  // namespace ispy
