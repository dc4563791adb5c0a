#include "hidden_object_boards/earlier/object_pics.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "ispy/level.h"

namespace {

ImageHandle PictureOf(const ispy::Object& object) {
    if (object.contour) return object.contour;
    return object.GetCurrentLayer() ? object.GetCurrentLayer()->GetImage() : ImageHandle();
}

}  // namespace

ISpyObjectPics::ISpyObjectPics(const std::string& interfacePath, const ispy::Level& level,
                               OnISpyObjectPicClickedHandler* handler)
    : ISpyObjectPics(SimpleXml(interfacePath), level, handler) {}

ISpyObjectPics::ISpyObjectPics(const SimpleXml& document, const ispy::Level& level,
                               OnISpyObjectPicClickedHandler* handler)
    : ISpyObjectShower(document, "Contours", level), handler(handler) {
    for (const SimpleXmlNode& place : document.GetRoot("Contours").Children("pos")) {
        graphic::Graphic& cell = cells.emplace_back(ImageHandle());
        cell.SetColor(Lark::Color::Black);
        cell.SetPosition(ToPointF(ReadXmlPoint(place)));
    }
}

void ISpyObjectPics::SetContent(int slot, const ispy::Object* object) {
    cells[slot].image = object ? PictureOf(*object) : ImageHandle();
    cells[slot].UpdateTopLeft();
}

void ISpyObjectPics::ClickTest(int x, int y) const {
    if (!handler) return;
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        if (listed[slot] && cells[slot].GetScreenRect().Contains(x, y))
            return handler->OnPicClicked(*listed[slot]);
    }
}
