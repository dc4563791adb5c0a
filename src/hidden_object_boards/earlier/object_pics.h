// The find list that shows the sought things as black silhouettes.
#pragma once

#include <string>
#include <vector>

#include "graphic/image_graphic.h"
#include "hidden_object_boards/earlier/object_shower.h"

class OnISpyObjectPicClickedHandler {
public:
    virtual void OnPicClicked(const ispy::Object& object) = 0;

protected:
    ~OnISpyObjectPicClickedHandler() = default;
};

class ISpyObjectPics : public ISpyObjectShower {
public:
    /// The handler may be null.
    ISpyObjectPics(const std::string& interfacePath, const ispy::Level& level,
                   OnISpyObjectPicClickedHandler* handler);

    void ClickTest(int x, int y) const;

private:
    ISpyObjectPics(const SimpleXml& document, const ispy::Level& level,
                   OnISpyObjectPicClickedHandler* handler);

    graphic::Graphic& GetContent(int slot) override { return cells[slot]; }
    void SetContent(int slot, const ispy::Object* object) override;

    OnISpyObjectPicClickedHandler* handler;
    std::vector<graphic::SharedImageGraphic> cells;
};
