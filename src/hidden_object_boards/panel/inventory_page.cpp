#include "hidden_object_boards/panel/inventory_page.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "hidden_object_boards/controller/interface.h"
#include "hidden_object_boards/panel/sphere_displays.h"
#include "services/texts.h"
#include "services/time_step.h"

namespace {

constexpr int kScrollLeftId = 301;
constexpr int kScrollRightId = 302;
constexpr int kHeldAlpha = 80;
constexpr int kMostVisibleCells = 100;

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) GameServices::Instance().PlaySound(sound);
}

}  // namespace

void QvInventory::Load(const SimpleXml& document) {
    const SimpleXmlNode node = document.GetRoot("Inventory");
    LoadPage(node, node);
    const SimpleXmlNode items = node.GetChild("Items");
    firstCell = ReadXmlRect(items).Intersection(GameServices::Instance().GetScreenRect());
    spacing = std::clamp(items.GetInt("space"), 0, width);
    visibleCount = std::clamp(items.GetInt("count"), 0, kMostVisibleCells);
    cellBackground = GameServices::Instance().LoadImageForDisplay(items.GetString("bkg"));

    scrollLeft = AddIFaceButton(*this, node.GetChild("ScrollLeft"), kScrollLeftId);
    scrollRight = AddIFaceButton(*this, node.GetChild("ScrollRight"), kScrollRightId);
    hoverSound = node.GetString("sound_hover", "buttonhover");
    pickUpSound = node.GetString("sound_get_object", "buttonclick");
    putBackSound = node.GetString("sound_release_object", "buttonclick");
}

// ---- Items

int QvInventory::FindStack(const ispy::Object& object) const {
    if (object.inventoryItem && object.inventoryItem->singleSlot) return GetCellCount();
    return static_cast<int>(std::ranges::find(slots, object.taskName, &Slot::name) - slots.begin());
}

void QvInventory::AddItem(ispy::Object* object) {
    if (const int stack = FindStack(*object); stack < GetCellCount())
        return slots[stack]->objects.push_back(object);

    const ispy::InventoryItemInfo& item = *object->inventoryItem;
    const LevelTexts& texts = GameServices::Instance().GetLevelTexts();
    const std::string& toolTip = texts.FindText(item.tooltip);
    slots.push_back(std::make_unique<Slot>(Slot{object->taskName,
                                                toolTip.empty() ? texts.GetText(object->taskName) : toolTip,
                                                item.picture,
                                                item.cursorPicture,
                                                {object}}));
    firstVisible = GetLastScroll();
    // The items with which a level starts arrive while another board is still being played.
    if (!stocking) Introduce(*object);
}

void QvInventory::Introduce(const ispy::Object& object) const {
    BaseBoard* board = BaseBoard::Current();
    for (const std::string& topic : {object.taskName, std::string("first_inventory")}) {
        if (!board || !board->HasTutorial(topic, true)) continue;
        SelectTab();
        board->ShowTutorial(topic, false);
        break;
    }
    BlinkTabIfHidden();
}

ispy::Object* QvInventory::TakeItem(ispy::Object* object) {
    ispy::Object* next = nullptr;
    for (const auto& slot : slots) {
        const auto entry = std::ranges::find(slot->objects, object);
        if (entry == slot->objects.end()) continue;
        slot->objects.erase(entry);
        if (!slot->objects.empty()) next = slot->objects.front();
    }
    DropEmptySlots();
    const auto* taskPage = dynamic_cast<const PanelPage*>(controller.taskList);
    if (slots.empty() && taskPage) taskPage->SelectTab();
    return next;
}

void QvInventory::RefreshItems() {
    const auto isSpent = [this](const ispy::Object* object) {
        const std::vector<std::string>& tasks = object->inventoryItem->taskNames;
        return !tasks.empty() && std::ranges::none_of(tasks, [this](const auto& name) {
            return controller.IsTaskPending(name);
        });
    };
    for (const auto& slot : slots) {
        if (std::erase_if(slot->objects, isSpent) > 0 && slot.get() == held) ReleaseHeldItem();
    }
    DropEmptySlots();
}

std::vector<ispy::Object*> QvInventory::ListItems() const {
    std::vector<ispy::Object*> items;
    for (const auto& slot : slots) items.insert(items.end(), slot->objects.begin(), slot->objects.end());
    return items;
}

void QvInventory::ReplaceItems(const std::vector<ispy::Object*>& items, ispy::Object* heldItem) {
    Clear();
    Stock([&] {
        for (ispy::Object* item : items) AddItem(item);
    });
    const auto holds = [&](const auto& slot) {
        return std::ranges::find(slot->objects, heldItem) != slot->objects.end();
    };
    const auto slot = std::ranges::find_if(slots, holds);
    if (!heldItem || slot == slots.end()) return;
    // What is in hand is shown in its cell.
    SelectTab();
    Hold(slot->get());
}

void QvInventory::Clear() {
    for (const auto& slot : slots) slot->objects.clear();
    DropEmptySlots();
}

void QvInventory::DropEmptySlots() {
    if (held && held->objects.empty()) ReleaseHeldItem();
    if (hovered && hovered->objects.empty()) Hover(nullptr);
    std::erase_if(slots, [](const auto& slot) { return slot->objects.empty(); });
    firstVisible = std::min(firstVisible, GetLastScroll());
}

ispy::Object* QvInventory::PickRandomItem() const {
    if (slots.empty()) return nullptr;
    const std::vector<ispy::Object*>& stack = slots[Lark::GameRandBelow(GetCellCount())]->objects;
    return stack[Lark::GameRandBelow(static_cast<int>(stack.size()))];
}

// ---- Places

Lark::Rect QvInventory::GetCellRect(int index) const {
    return {firstCell.x + (index - firstVisible) * (firstCell.width + spacing), firstCell.y, firstCell.width,
            firstCell.height};
}

Lark::Point QvInventory::CellPoint(const Slot* slot) const {
    const auto index = std::ranges::find(slots, slot, &std::unique_ptr<Slot>::get) - slots.begin();
    return {x + CenterOf(GetCellRect(static_cast<int>(index))).x, y + firstCell.y};
}

Lark::PointF QvInventory::GetItemPoint(const ispy::Object* object) const {
    if (!visible) return GetTabCenter();
    return ToPointF(Lark::Point{x, y} + CenterOf(GetCellRect(firstVisible + FindStack(*object))));
}

// ---- The mouse

void QvInventory::OnMouseMove(int atX, int atY) {
    const int pitch = firstCell.width + spacing;
    const Lark::Rect strip{firstCell.x, firstCell.y, visibleCount * pitch - spacing, firstCell.height};
    const int index = strip.Contains(atX, atY) ? firstVisible + (atX - strip.x) / pitch : GetCellCount();
    Hover(index < GetCellCount() ? slots[index].get() : nullptr);
    if (held) ShowCursor(Lark::CursorKind::Clickable);
}

void QvInventory::Hover(Slot* slot) {
    if (std::exchange(hovered, slot) == slot) return;
    if (slot) PlayIfNamed(hoverSound);
    if (!slot || slot->toolTip.empty()) return toolTips.Close();
    toolTips.Request(slot->toolTip, CellPoint(slot), TipSide::Bottom);
}

void QvInventory::OnMouseDown(int /*x*/, int /*y*/, int /*clicks*/) {
    Hold(hovered == held ? nullptr : hovered);
    PlayIfNamed(held ? pickUpSound : putBackSound);
}

void QvInventory::Hold(Slot* slot) {
    toolTips.Close();
    held = slot;
    GameServices::Instance().SetCursorPicture(held ? held->cursorPicture.get() : nullptr);
    controller.SetHeldItem(GetHeldItem());
}

void QvInventory::ShowHeldCursor() {
    if (held) GameServices::Instance().SetCursorPicture(held->cursorPicture.get(), CellPoint(held));
}

void QvInventory::OnButtonPress(int id) {
    toolTips.Close();
    firstVisible = std::clamp(firstVisible + (id == kScrollLeftId ? -1 : 1), 0, GetLastScroll());
}

// ---- As a widget

void QvInventory::UpdateFraction(float fraction) {
    if (scrollLeft) scrollLeft->SetDisabled(firstVisible == 0);
    if (scrollRight) scrollRight->SetDisabled(firstVisible == GetLastScroll());
    toolTips.Update(fraction * kTimeStep);
}

void QvInventory::OnRemovedFromManager(Lark::WidgetManager* manager) {
    PanelPage::OnRemovedFromManager(manager);
    toolTips.Close();
}

void QvInventory::DrawContents(Lark::Graphics* g) {
    Lark::Font* font = GameServices::Instance().GetFont("fonts/Windsor15.txt");
    g->SetFont(font);
    for (int index = firstVisible; index < std::min(firstVisible + visibleCount, GetCellCount()); ++index) {
        const Slot& slot = *slots[index];
        const Lark::Rect cell = GetCellRect(index);
        g->DrawImage(cellBackground.get(), cell.x, cell.y);
        if (slot.picture) {
            const Lark::Rect rect =
                FitImage(*slot.picture, {cell.width * 4 / 5, cell.height * 4 / 5}, CenterOf(cell));
            const int swell = &slot == hovered ? cell.width / 10 : 0;
            g->SetColor({255, 255, 255, &slot == held ? kHeldAlpha : 255});
            g->DrawImage(slot.picture.get(), rect.x - swell, rect.y - swell, rect.width + 2 * swell,
                         rect.height + 2 * swell);
            g->SetColor(Lark::Color::White);
        }
        if (slot.objects.size() < 2) continue;
        const std::string count = std::to_string(slot.objects.size());
        g->DrawString(count, cell.x + cell.width - 5 - font->StringWidthA(count),
                      cell.y + cell.height - font->GetDescent() - 5);
    }
}
