// The find list that shows the names of the sought things.
#pragma once

#include <string>
#include <vector>

#include "graphic/text_graphic.h"
#include "hidden_object_boards/earlier/object_shower.h"

class OnISpyNameHoverHandler {
public:
    /// The point is that at which a tooltip should point, or the origin when the hover has ended.
    virtual void OnNameHover(const std::string& name, int x, int y, bool shown) = 0;

protected:
    ~OnISpyNameHoverHandler() = default;
};

class ISpyNames : public ISpyObjectShower {
public:
    /// The handler may be null.
    ISpyNames(const std::string& interfacePath, const ispy::Level& level, OnISpyNameHoverHandler* handler);

    /// A locked slot is veiled, and is not hovered.
    void LockAllBut(int slot);
    /// -1 when every slot is locked, or none is.
    [[nodiscard]] int GetUnlockedSlot() const;
    void HoverTest(int x, int y);
    void EndHover();

private:
    struct Cell {
        graphic::NonScaledText text;
        bool locked = false;
    };

    ISpyNames(const SimpleXml& document, const ispy::Level& level, OnISpyNameHoverHandler* handler);

    graphic::Graphic& GetContent(int slot) override { return cells[slot].text; }
    void SetContent(int slot, const ispy::Object* object) override;
    [[nodiscard]] bool IsLocked(int slot) const override { return cells[slot].locked; }

    OnISpyNameHoverHandler* handler;
    std::vector<Cell> cells;
    int hoveredSlot = -1;
    std::string hoveredName;
};
