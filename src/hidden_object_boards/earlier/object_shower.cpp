#include "hidden_object_boards/earlier/object_shower.h"

#include <algorithm>

#include "base/xml/simple_xml.h"
#include "graphic/geometry_helpers.h"
#include "ispy/level.h"
#include "services/game_services.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr int kSlotsOpenedAtOnce = 6;

}  // namespace

ISpyObjectShower::ISpyObjectShower(const SimpleXml& document, const char* cellsName, const ispy::Level& level)
    : listed(document.GetRoot(cellsName).Children("pos").size()),
      flips(document.GetRoot("NamesAnimation"), GetSlotCount(), *this) {
    for (ispy::Object* object : level.GetObjects()) {
        if (!object->clicker) continue;
        object->enabled = false;
        waiting.push_back(object);
        ++total;
    }
    // It stays registered, since the next level's list is built before this one goes.
    GameServices::Instance().GetSoundSystem().LoadSound("sounds/object_land.ogg", "object_land");
}

void ISpyObjectShower::OpenSlots() {
    for (int count = 0; count < kSlotsOpenedAtOnce; ++count) OnAnimationFinished();
}

void ISpyObjectShower::OnAnimationFinished() {
    if (openedSlots < GetSlotCount()) FlipToNext(openedSlots++);
}

void ISpyObjectShower::OnObjectFound(ispy::Object* object) {
    GameServices::Instance().PlaySound("object_land");
    // A script may find a thing before its turn.
    std::erase(waiting, object);
    if (const int slot = SlotOf(object); slot >= 0) FlipToNext(slot);
}

ispy::Object* ISpyObjectShower::DealNext() {
    if (waiting.empty()) return nullptr;
    ispy::Object* next = waiting.front();
    waiting.pop_front();
    next->enabled = true;
    return next;
}

void ISpyObjectShower::FlipToNext(int slot) {
    ispy::Object* next = DealNext();
    listed[slot] = next;
    flips.Flip(slot, GetContent(slot), [&] { SetContent(slot, next); });
}

std::vector<const ispy::Object*> ISpyObjectShower::GetShown() const {
    return {listed.begin(), listed.begin() + openedSlots};
}

void ISpyObjectShower::ShowAsLeft(const std::vector<ispy::Object*>& shown) {
    std::erase_if(waiting, [&](const ispy::Object* object) { return std::ranges::count(shown, object) > 0; });
    openedSlots = std::min(static_cast<int>(shown.size()), GetSlotCount());
    for (int slot = 0; slot < openedSlots; ++slot) {
        ispy::Object* object = shown[slot];
        if (object && object->found) object = DealNext();
        if (object) object->enabled = true;
        listed[slot] = object;
        SetContent(slot, object);
    }
}

void ISpyObjectShower::DrawSlots(Lark::Graphics* g) {
    flips.animations.Draw(g);
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        if (flips.animations.IsFlipping(slot)) {
            flips.DrawFlip(g, slot);
        } else {
            GetContent(slot).Draw(g);
        }
        if (IsVeiled(slot)) flips.animations.DrawDisabled(g, slot);
    }
    flips.animations.DrawParticles(g);
}

int ISpyObjectShower::IndexAt(int x, int y) const {
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        if (flips.animations.GetSlotRect(slot).Contains(x, y)) return slot;
    }
    return -1;
}

ispy::Object* ISpyObjectShower::GetObject(int slot) const {
    return slot >= 0 && slot < GetSlotCount() ? listed[slot] : nullptr;
}

int ISpyObjectShower::SlotOf(const ispy::Object* object) const {
    const auto place = std::ranges::find(listed, object);
    return object && place != listed.end() ? static_cast<int>(place - listed.begin()) : -1;
}

Lark::PointF ISpyObjectShower::GetObjectCellCenter(const ispy::Object* object) const {
    return ToPointF(CenterOf(flips.animations.GetSlotRect(SlotOf(object))));
}

bool ISpyObjectShower::IsEverythingFound() const {
    return total > 0 && waiting.empty() && std::ranges::count(listed, nullptr) == GetSlotCount();
}
