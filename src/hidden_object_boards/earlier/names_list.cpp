#include "hidden_object_boards/earlier/names_list.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "ispy/object.h"
#include "services/game_services.h"
#include "services/texts.h"

namespace {

/// From the middle of a slot up to where a tooltip points.
constexpr int kAnchorRise = 7;

}  // namespace

ISpyNames::ISpyNames(const std::string& interfacePath, const ispy::Level& level,
                     OnISpyNameHoverHandler* handler)
    : ISpyNames(SimpleXml(interfacePath), level, handler) {}

ISpyNames::ISpyNames(const SimpleXml& document, const ispy::Level& level, OnISpyNameHoverHandler* handler)
    : ISpyObjectShower(document, "Names", level), handler(handler) {
    for (const SimpleXmlNode& place : document.GetRoot("Names").Children("pos")) {
        cells.push_back({graphic::NonScaledText(GameServices::Instance().look.fonts.Get("ispy_names").font)});
        cells.back().text.SetPosition(ToPointF(ReadXmlPoint(place)));
    }
}

void ISpyNames::SetContent(int slot, const ispy::Object* object) {
    if (slot == hoveredSlot) EndHover();
    cells[slot].text.SetText(object ? GameServices::Instance().GetLevelTexts().GetText(object->name) : "");
}

void ISpyNames::LockAllBut(int slot) {
    for (int index = 0; index < GetSlotCount(); ++index) cells[index].locked = index != slot;
}

int ISpyNames::GetUnlockedSlot() const {
    const auto unlocked = std::ranges::count(cells, false, &Cell::locked);
    const auto first = std::ranges::find(cells, false, &Cell::locked);
    return unlocked == 1 ? static_cast<int>(first - cells.begin()) : -1;
}

void ISpyNames::HoverTest(int x, int y) {
    if (!handler || flips.animations.GetSlotRect(hoveredSlot).Contains(x, y)) return;
    EndHover();
    const int slot = IndexAt(x, y);
    if (!GetObject(slot) || IsLocked(slot)) return;
    hoveredSlot = slot;
    hoveredName = GetObject(slot)->name;
    const Lark::Point center = CenterOf(flips.animations.GetSlotRect(slot));
    handler->OnNameHover(hoveredName, center.x, center.y - kAnchorRise, true);
}

void ISpyNames::EndHover() {
    if (std::exchange(hoveredSlot, -1) >= 0) handler->OnNameHover(hoveredName, 0, 0, false);
}
