#include "hidden_object_boards/earlier/slot_flips.h"

#include <algorithm>
#include <iterator>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"

namespace {

std::vector<Lark::Rect> ReadSteps(const SimpleXmlNode& node) {
    std::vector<Lark::Rect> steps;
    for (const SimpleXmlNode& frame : node.Children("frame")) steps.push_back(ReadXmlRect(frame));
    return steps;
}

/// No slot is larger than the screen, whatever the file says.
Lark::Point ReadSlotSize(const SimpleXmlNode& node) {
    const GameServices& game = GameServices::Instance();
    return {std::clamp(node.GetInt("w"), 0, game.GetWidth()),
            std::clamp(node.GetInt("h"), 0, game.GetHeight())};
}

}  // namespace

ISpyObjectShowerAnimations::ISpyObjectShowerAnimations(const SimpleXmlNode& node,
                                                       AnimationFinishedHandler& handler)
    : handler(handler),
      disabledPicture(GameServices::Instance().LoadImageForDisplay(node.GetString("disable_path"))) {
    const Lark::Point size = ReadSlotSize(node);
    for (const SimpleXmlNode& place : node.Children("pos")) {
        Animation& animation =
            *animations.emplace_back(std::make_unique<Animation>(node.GetString("anim_path")));
        animation.position = ReadXmlPoint(place, "pic_x", "pic_y");
        animation.Play("bg", false);
        rects.emplace_back(animation.position.x, animation.position.y, size.x, size.y);
    }
    particles = ParticlesAutoStopWrapperVector(node.GetString("particle"), GetSlotCount(),
                                               node.GetFloat("particle_autostop"));
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        particles[slot]->SetPositionInt(animations[slot]->position + Lark::Point{size.x / 2, size.y});
        particles[slot]->Stop();
    }
}

void ISpyObjectShowerAnimations::Play(int slot) {
    if (!Has(slot)) return;
    animations[slot]->handler = &handler;
    animations[slot]->Play("one", false);
    particles[slot]->Restart();
}

void ISpyObjectShowerAnimations::Update(float seconds) {
    for (const auto& animation : animations) animation->Update(seconds);
    particles.UpdateAll(seconds);
}

void ISpyObjectShowerAnimations::Draw(Lark::Graphics* g) const {
    for (const auto& animation : animations) animation->Draw(g);
}

void ISpyObjectShowerAnimations::DrawDisabled(Lark::Graphics* g, int slot) const {
    if (Has(slot) && disabledPicture) g->DrawImage(disabledPicture.get(), rects[slot].x, rects[slot].y);
}

int ISpyObjectShowerAnimations::GetStep(int slot) const {
    return Has(slot) && animations[slot]->current ? animations[slot]->current->GetCurrentIndex() : 0;
}

bool ISpyObjectShowerAnimations::IsFlipping(int slot) const {
    return Has(slot) && animations[slot]->current && !animations[slot]->current->IsOver();
}

bool ISpyObjectShowerAnimations::IsIdle() const {
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        if (IsFlipping(slot)) return false;
    }
    return true;
}

ISpyObjectShowerPrerenders::ISpyObjectShowerPrerenders(const SimpleXmlNode& node, int slotCount)
    : oldSteps(ReadSteps(node.GetChild("frames_old"))), newSteps(ReadSteps(node.GetChild("frames_new"))) {
    const Lark::Point size = ReadSlotSize(node);
    for (int index = 0; index < 2 * slotCount; ++index)
        canvases.push_back(std::make_unique<ImageCanvas>(size.x, size.y));
}

ImageCanvas* ISpyObjectShowerPrerenders::FindCanvas(int slot, Side side) const {
    const int index = 2 * slot + (side == Side::New ? 1 : 0);
    return index >= 0 && index < std::ssize(canvases) ? canvases[index].get() : nullptr;
}

void ISpyObjectShowerPrerenders::Render(graphic::Graphic& content, int slot, Side side) {
    ImageCanvas* canvas = FindCanvas(slot, side);
    if (!canvas) return;
    const Lark::PointF home = content.center;
    content.SetPosition(ToPointF(Lark::Point{canvas->image->width / 2, canvas->image->height / 2}));
    canvas->image->Clear();
    content.Draw(&canvas->graphics);
    content.SetPosition(home);
}

void ISpyObjectShowerPrerenders::Draw(Lark::Graphics* g, int slot, int step, Lark::Point corner) const {
    const auto drawSide = [&](Side side, const std::vector<Lark::Rect>& steps) {
        const ImageCanvas* canvas = FindCanvas(slot, side);
        if (!canvas || step < 0 || step >= std::ssize(steps)) return;
        g->DrawImage(canvas->image.get(), steps[step].Translated(corner.x, corner.y),
                     canvas->image->GetRect());
    };
    drawSide(Side::Old, oldSteps);
    drawSide(Side::New, newSteps);
}

void SlotFlips::Flip(int slot, graphic::Graphic& content, const std::function<void()>& change) {
    animations.Play(slot);
    prerenders.Render(content, slot, ISpyObjectShowerPrerenders::Side::Old);
    change();
    prerenders.Render(content, slot, ISpyObjectShowerPrerenders::Side::New);
}

void SlotFlips::DrawFlip(Lark::Graphics* g, int slot) const {
    const Lark::Rect rect = animations.GetSlotRect(slot);
    prerenders.Draw(g, slot, animations.GetStep(slot), {rect.x, rect.y});
}
