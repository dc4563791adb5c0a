#include "hidden_object_boards/controller/drag.h"

#include <algorithm>

#include "base/text.h"
#include "graphic/effectors.h"

namespace graphic {

/// Swings between two alphas for ever.
class BlinkEffector : public Cloneable<BlinkEffector, AlphaEffector> {
public:
    using Cloneable::Cloneable;

    void Apply() override {
        if (elapsed >= window.end) {
            std::swap(from, to);
            elapsed -= window.end;
        }
        Step();
    }
};

}  // namespace graphic

namespace ispy {

Drag::Drag(Object& object, Lark::Point pointer)
    : object(object),
      layer(*object.GetCurrentLayer()),
      info(*object.drag),
      highlight(info.highlight.empty() ? nullptr : object.level->FindLayer(info.highlight)),
      start(object.level->WorldToScreen(layer.position)),
      grab(start - ToPointF(pointer)) {
    const Object* receiver = info.dropObject.empty() ? nullptr : object.level->FindObject(info.dropObject);
    const Layer* receiverLayer = receiver ? receiver->GetCurrentLayer() : nullptr;
    dropArea = ToScreen(receiverLayer ? receiverLayer->GetBounds() : info.dropArea);
    layer.visible = false;
    layer.SetPosition(start);
    if (!highlight) return;
    highlight->picture->ClearEffectors();
    highlight->picture->Add<graphic::BlinkEffector>({0, 0.5f, true}, 0, 255);
    highlight->visible = true;
}

Lark::Rect Drag::ToScreen(const Lark::Rect& rect) const {
    const Lark::Point origin = object.level->GetViewOrigin();
    return {rect.x - origin.x, rect.y - origin.y, rect.width, rect.height};
}

Lark::Rect Drag::GetProbe() const {
    const Lark::Point corner = ToPoint(grab);
    if (info.byRect) return {corner.x, corner.y, layer.GetBounds().width, layer.GetBounds().height};
    return info.target ? Lark::Rect{corner.x + info.target->x, corner.y + info.target->y, 0, 0}
                       : Lark::Rect{};
}

Lark::Point Drag::ClampToDragArea(Lark::Point pointer) const {
    if (info.dragArea.width <= 0) return pointer;
    const Lark::Rect area = ToScreen(info.dragArea);
    const Lark::Rect probe = GetProbe();
    return {std::max(std::min(pointer.x + probe.x, area.x + area.width - probe.width), area.x) - probe.x,
            std::max(std::min(pointer.y + probe.y, area.y + area.height - probe.height), area.y) - probe.y};
}

bool Drag::InDropArea(Lark::Point pointer) const {
    const Lark::Rect probe = GetProbe();
    return dropArea.Intersects(
        {pointer.x + probe.x, pointer.y + probe.y, std::max(probe.width, 1), std::max(probe.height, 1)});
}

void Drag::MoveTo(Lark::Point pointer) {
    layer.SetPosition(grab + ToPointF(ClampToDragArea(pointer)));
}

void Drag::Reorder() const {
    const std::vector<std::string> parts = SplitString(":", info.zOrder);
    if (parts.size() != 2) return;
    const std::string side = Lark::ToLower(parts[0]);
    const Placement where = side == "before"  ? Placement::Before
                            : side == "after" ? Placement::After
                                              : Placement::OnTop;
    object.level->MoveLayer(&layer, parts[1], where);
}

void Drag::Release(Lark::Point pointer) {
    released = true;
    if (highlight) {
        highlight->picture->ClearEffectors();
        highlight->visible = false;
    }
    Reorder();
    hitTarget = InDropArea(pointer);
    if (!hitTarget) {
        if (!info.stayWhereDragged) layer.SetPosition(start);
    } else if (info.effect == DropEffect::Fly) {
        const Lark::PointF here = grab + ToPointF(pointer);
        const Lark::PointF destination = object.level->WorldToScreen(ToPointF(info.destination));
        layer.SetPosition({info.specifyX ? here.x : destination.x, info.specifyY ? here.y : destination.y});
    }
}

void Drag::Land(bool show) {
    layer.SetPosition(object.level->ScreenToWorld(layer.position));
    layer.visible = show;
}

}  // namespace ispy
