// The page of the items that the player carries. Items of one task name stack in one cell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/buttons/iface_button.h"
#include "hidden_object_boards/controller/inventory.h"
#include "hidden_object_boards/panel/tab_button.h"
#include "hidden_object_boards/panel/tool_tips.h"

class SimpleXml;

class QvInventory : public PanelPage, public ispy::Inventory, public Lark::ButtonListener {
public:
    explicit QvInventory(ispy::Interface& controller) : Inventory(controller) {}

    /// From the `Inventory` element.
    void Load(const SimpleXml& document);

    void AddItem(ispy::Object* object) override;
    ispy::Object* TakeItem(ispy::Object* object) override;
    void RefreshItems() override;
    [[nodiscard]] std::vector<ispy::Object*> ListItems() const override;
    void ReplaceItems(const std::vector<ispy::Object*>& items, ispy::Object* heldItem) override;
    [[nodiscard]] ispy::Object* GetHeldItem() const override {
        return held ? held->objects.front() : nullptr;
    }
    void ReleaseHeldItem() override { Hold(nullptr); }
    void ShowHeldCursor() override;
    [[nodiscard]] Lark::PointF GetItemPoint(const ispy::Object* object) const override;

    void Clear();
    [[nodiscard]] int GetCellCount() const { return static_cast<int>(slots.size()); }
    /// Null when it is empty.
    [[nodiscard]] ispy::Object* PickRandomItem() const;

    void UpdateFraction(float fraction) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseLeave() override { Hover(nullptr); }
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonPress(int id) override;

private:
    struct Slot {
        std::string name;
        std::string toolTip;
        ImageHandle picture;
        ImageHandle cursorPicture;
        std::vector<ispy::Object*> objects;  ///< Never empty.
    };

    /// The index of the stack that the object would join; else the number of cells.
    [[nodiscard]] int FindStack(const ispy::Object& object) const;
    /// In the page's coordinates.
    [[nodiscard]] Lark::Rect GetCellRect(int index) const;
    /// The middle of the cell's top edge, on the screen.
    [[nodiscard]] Lark::Point CellPoint(const Slot* slot) const;
    [[nodiscard]] int GetLastScroll() const { return std::max(GetCellCount() - visibleCount, 0); }
    void Introduce(const ispy::Object& object) const;
    void DropEmptySlots();
    void Hover(Slot* slot);
    void Hold(Slot* slot);
    void DrawContents(Lark::Graphics* g) override;

    Lark::Rect firstCell;
    int spacing = 0;
    int visibleCount = 0;
    ImageHandle cellBackground;
    std::unique_ptr<IFaceButton> scrollLeft;
    std::unique_ptr<IFaceButton> scrollRight;
    std::string hoverSound;
    std::string pickUpSound;
    std::string putBackSound;
    QvToolTipHolder toolTips;

    std::vector<std::unique_ptr<Slot>> slots;
    int firstVisible = 0;
    Slot* hovered = nullptr;
    Slot* held = nullptr;
};
