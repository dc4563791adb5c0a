// How the slots of a list change what they show: a frame animation plays while pictures of the old and the
// new content are squeezed in step with it. All is read from a `NamesAnimation` element.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "graphic/animation.h"
#include "graphic/graphic.h"
#include "graphic/image_canvas.h"
#include "graphic/particles/particle_lists.h"

/// The frame and the particles of each slot. A slot that does not exist is skipped.
class ISpyObjectShowerAnimations {
public:
    ISpyObjectShowerAnimations(const SimpleXmlNode& node, AnimationFinishedHandler& handler);

    /// The handler hears of the end of the flip.
    void Play(int slot);
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;
    void DrawDisabled(Lark::Graphics* g, int slot) const;
    void DrawParticles(Lark::Graphics* g) const { particles.DrawAll(g); }

    [[nodiscard]] int GetSlotCount() const { return static_cast<int>(rects.size()); }
    [[nodiscard]] Lark::Rect GetSlotRect(int slot) const { return Has(slot) ? rects[slot] : Lark::Rect(); }
    /// How far the slot's sequence has come.
    [[nodiscard]] int GetStep(int slot) const;
    [[nodiscard]] bool IsFlipping(int slot) const;
    [[nodiscard]] bool IsIdle() const;

private:
    [[nodiscard]] bool Has(int slot) const { return slot >= 0 && slot < GetSlotCount(); }

    AnimationFinishedHandler& handler;
    std::vector<std::unique_ptr<Animation>> animations;
    std::vector<Lark::Rect> rects;
    TParticlesWrapperVector particles;
    ImageHandle disabledPicture;
};

/// The old and the new content of each slot, rendered once for a whole flip.
class ISpyObjectShowerPrerenders {
public:
    enum class Side { Old, New };

    ISpyObjectShowerPrerenders(const SimpleXmlNode& node, int slotCount);

    /// The graphic is drawn centred, and left where it was.
    void Render(graphic::Graphic& content, int slot, Side side);
    void Draw(Lark::Graphics* g, int slot, int step, Lark::Point corner) const;

private:
    [[nodiscard]] ImageCanvas* FindCanvas(int slot, Side side) const;

    std::vector<std::unique_ptr<ImageCanvas>> canvases;
    std::vector<Lark::Rect> oldSteps;
    std::vector<Lark::Rect> newSteps;
};

/// The two together, as every list uses them.
struct SlotFlips {
    SlotFlips(const SimpleXmlNode& node, int slotCount, AnimationFinishedHandler& handler)
        : animations(node, handler), prerenders(node, slotCount) {}

    /// Flips from `content` as it is to `content` as `change` leaves it.
    void Flip(int slot, graphic::Graphic& content, const std::function<void()>& change);
    /// The slot's content as its last flip shows it by now.
    void DrawFlip(Lark::Graphics* g, int slot) const;

    ISpyObjectShowerAnimations animations;
    ISpyObjectShowerPrerenders prerenders;
};
