#include "hidden_object_boards/controller/scene_hints.h"

#include "base/random.h"
#include "boards/general_hint.h"
#include "graphic/geometry_helpers.h"

namespace ispy {
namespace {

constexpr float kWandReach = 300;
constexpr int kLeastAreaSize = 200;

}  // namespace

Lark::Rect GetScreenBounds(const Object& object) {
    const Layer* layer = object.GetCurrentLayer();
    if (!layer) return {};
    const Lark::Rect bounds = layer->GetBounds();
    const Lark::Point corner =
        ToPoint(object.level->WorldToScreen(ToPointF(Lark::Point{bounds.x, bounds.y})));
    return {corner.x, corner.y, bounds.width, bounds.height};
}

void MagicWandHint::OnMouseMove(int x, int y) {
    pointer = {x, y};
    if (!layer) return;
    const Lark::PointF inScene = target->level->ScreenToWorld(ToPointF(pointer));
    onTarget = layer->HitTest(Lark::Trunc(inScene.x), Lark::Trunc(inScene.y));
    if (!onTarget) closeness = Distance(inScene, layer->GetPosition()) / kWandReach;
}

AreaHint::AreaHint(Object& target, GeneralHint& spotlight) : BasicHint(&target), spotlight(spotlight) {
    const Lark::Rect area = MakeHintRect(GetScreenBounds(target), kLeastAreaSize);
    somePoint = {area.x + Lark::GameRandBelow(area.width), area.y + Lark::GameRandBelow(area.height)};
    spotlight.rectangles.push_back(area);
    spotlight.Show();
}

AreaHint::~AreaHint() {
    spotlight.rectangles.clear();
    spotlight.Hide();
}

void AreaHint::Update(float /*seconds*/) {
    // The spotlight is the board's, and keeps time with the board.
    over |= !spotlight.IsShown();
}

}  // namespace ispy
