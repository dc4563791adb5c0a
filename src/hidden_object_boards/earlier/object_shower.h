// The find list of the earlier scene modes: a row of slots that deals out a scene's clickers in the order of
// its file. Only what a slot shows can be found, and a find flips the slot to the next thing.
#pragma once

#include <deque>
#include <vector>

#include "hidden_object_boards/earlier/slot_flips.h"

class SimpleXml;
namespace ispy {
class Level;
class Object;
}  // namespace ispy

class ISpyObjectShower : public AnimationFinishedHandler {
public:
    virtual ~ISpyObjectShower() = default;

    /// Opens up to six slots at once. The end of each flip opens another.
    void OpenSlots();
    void OnAnimationFinished() override;
    void OnObjectFound(ispy::Object* object);
    /// What each opened slot shows, null for a blank one.
    [[nodiscard]] std::vector<const ispy::Object*> GetShown() const;
    /// Fills the first slots with these at once, as a player left them; the rest are dealt on in the scene's
    /// order. A slot whose thing was found on the way to it shows the next. The things must be the scene's.
    void ShowAsLeft(const std::vector<ispy::Object*>& shown);

    void Update(float seconds) { flips.animations.Update(seconds); }
    void DrawSlots(Lark::Graphics* g);

    /// -1 when the point is on no slot.
    [[nodiscard]] int IndexAt(int x, int y) const;
    /// Null for a slot that shows nothing, or does not exist.
    [[nodiscard]] ispy::Object* GetObject(int slot) const;
    /// The origin for an object that is not listed.
    [[nodiscard]] Lark::PointF GetObjectCellCenter(const ispy::Object* object) const;
    [[nodiscard]] int GetSlotCount() const { return static_cast<int>(listed.size()); }
    [[nodiscard]] int GetTotal() const { return total; }
    /// Never true of a scene with nothing to find, such as one that did not load.
    [[nodiscard]] bool IsEverythingFound() const;
    [[nodiscard]] bool IsIdle() const { return flips.animations.IsIdle(); }
    [[nodiscard]] Lark::Rect GetSlotRect(int slot) const { return flips.animations.GetSlotRect(slot); }
    /// A locked slot is veiled.
    [[nodiscard]] virtual bool IsLocked(int /*slot*/) const { return false; }
    /// Drawn under the lock's veil: locked, and holding a thing still to find. A slot whose thing is found
    /// stands empty, as done, whether it is locked or not.
    [[nodiscard]] bool IsVeiled(int slot) const { return IsLocked(slot) && GetObject(slot); }

protected:
    /// There is a slot for each `pos` child of the element `cellsName`.
    ISpyObjectShower(const SimpleXml& document, const char* cellsName, const ispy::Level& level);

    [[nodiscard]] virtual graphic::Graphic& GetContent(int slot) = 0;
    /// Null leaves the slot blank.
    virtual void SetContent(int slot, const ispy::Object* object) = 0;

    std::vector<ispy::Object*> listed;  ///< By slot.
    SlotFlips flips;

private:
    [[nodiscard]] int SlotOf(const ispy::Object* object) const;
    void FlipToNext(int slot);
    /// Null when nothing is left to deal.
    ispy::Object* DealNext();

    std::deque<ispy::Object*> waiting;
    int total = 0;
    int openedSlots = 0;
};
