// The controller's mouse: hover, clicks, drags and wrong clicks.

#include <utility>

#include "boards/base_board.h"
#include "boards/hud/interface_score.h"
#include "hidden_object_boards/controller/interface.h"
#include "ispy/actions/picture_actions.h"
#include "ispy/sublocations/sub_location.h"
#include "services/player_profile.h"
#include "services/texts.h"
#include "ui/widgets/mouse_button.h"

namespace ispy {
namespace {

/// Wrong clicks that are no further apart, in seconds, form a run.
constexpr float kQuickClickGap = 2;
constexpr int kFreeWrongClicks = 2;

}  // namespace

bool Interface::IsInPlayArea(int x, int y) const {
    return GetImagePixel(playAreaMask.get(), y, x).alpha < 128;
}

void Interface::UpdateCursor() {
    if (!IsInPlayArea(pointer.x, pointer.y)) return game.SetCursorKind(Lark::CursorKind::Arrow);
    if (activeHint && activeHint->UpdateCursor()) return;
    if (drag && !drag->released) return game.SetCursorKind(Lark::CursorKind::Dragging);
    if (heldItem) return game.SetCursorKind(Lark::CursorKind::Clickable);
    if (!hoverHighlight.UpdateCursor()) game.SetCursorKind(Lark::CursorKind::Arrow);
}

// ---- Hover

void Interface::MouseMove(int x, int y) {
    pointer = {x, y};
    if (activeSubLocation) return activeSubLocation->MouseMove(x, y);
    if (activeHint && IsInPlayArea(x, y)) activeHint->OnMouseMove(x, y);
    Object* object = level->ObjectAt(x, y);
    Hover(object && object->IsActive() ? object : nullptr);
    hoverHighlight.MouseMove(x, y);
    UpdateCursor();
}

void Interface::Hover(Object* object) {
    if (object == hoveredObject) return;
    const auto answersHand = [this](const Object& each) { return !heldItem || each.HasApplyHandlers(); };
    if (Object* left = std::exchange(hoveredObject, object)) {
        left->OnHover(false);
        if (answersHand(*left)) hoverHighlight.Hide();
        if (smallHints) smallHints->Hide(left);
    }
    if (!object) return;
    if (autoHighlights && object->HasHighlight()) autoHighlights->Restart();
    object->OnHover(true, heldItem);
    if (answersHand(*object)) hoverHighlight.Show(object, true);
    object->FindMessage(MessageKind::Hover, heldItem);
}

void Interface::MouseLeave() {
    hoverHighlight.Hide();
    if (smallHints) smallHints->Clear();
    hoveredObject = nullptr;
    game.SetCursorKind(Lark::CursorKind::Arrow);
}

// ---- Clicks

void Interface::MouseDown(int x, int y, int clicks) {
    pointer = {x, y};
    if (activeSubLocation) {
        clickHandled = true;
        return activeSubLocation->MouseDown(x, y, clicks);
    }
    const bool left = Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left;
    if (!left) activeHint.reset();
    if (const BaseBoard* board = BaseBoard::Current(); board && board->IsTimeUp()) return;
    if (!left) {
        if (heldItem) return EmptyHand();
        if (taskList) taskList->EndHintMode();
        return;
    }
    clickHandled = !IsInPlayArea(x, y);
    if (clickHandled) return;

    Object* object = heldItem && heldItem->IsApplyByRect() ? level->ObjectUnderItem(heldItem, x, y)
                                                           : level->ObjectAt(x, y);
    if (object && object->HasHighlight() && autoHighlights) {
        autoHighlights->Remove(object);
        autoHighlights->Restart();
    }
    if (!object || !object->IsActive()) return OnMissedClick();
    clickHandled = PressObject(*object);
}

bool Interface::PressObject(Object& object) {
    if (object.drag && !object.drag->done && !heldItem && !drag && object.GetCurrentLayer()) {
        if (!level->flags.Evaluate(object.drag->condition)) {
            ShowClickMessage(false, object, nullptr);
            return false;
        }
        object.OnDragStart();
        // Its script may have taken the picture away.
        if (object.GetCurrentLayer()) drag.emplace(object, pointer);
        UpdateCursor();
        return true;
    }
    const Object* held = heldItem;
    const bool hadEffect = ClickObject(object);
    if (hadEffect && taskList) taskList->EndHintMode();
    const bool handled = ShowClickMessage(hadEffect, object, held);
    MouseMove(pointer.x, pointer.y);
    return handled;
}

bool Interface::ClickObject(Object& object) {
    if (heldItem) return ApplyItem(object, *heldItem);
    const bool ran = object.OnClick();
    return (!object.specialFind && ForceFind(&object)) || ran;
}

bool Interface::ShowClickMessage(bool handled, Object& object, const Object* held) {
    if (object.FindMessage(MessageKind::Click, held) || handled) return true;
    if (held) ShowRemark(&object, game.GetTexts().GetRandomIncorrectApplyText());
    return held != nullptr;
}

void Interface::MouseUp(int x, int y, int clicks) {
    if (activeSubLocation) return activeSubLocation->MouseUp(x, y, clicks);
    if (drag && !drag->released) EndDrag({x, y});
    OnClickResult(x, y, clickHandled);
    MouseMove(x, y);
}

// ---- Drags

void Interface::MouseDrag(int x, int y) {
    pointer = {x, y};
    if (activeSubLocation) return activeSubLocation->MouseDrag(x, y);
    if (!drag || drag->released) return;
    drag->MoveTo(pointer);
    hoverHighlight.Hide();
}

void Interface::EndDrag(Lark::Point at) {
    Object& object = drag->object;
    drag->Release(at);
    if (!drag->hitTarget) return object.OnDragCancel();
    const DropEffect effect = object.drag->effect;
    if (effect == DropEffect::Fly) {
        // Scenes rely on this first report, although the landing brings another.
        object.OnDrop();
        return;
    }
    drag->Land(false);
    drag.reset();
    if (effect == DropEffect::Switch) SwitchLayerAction(object).Execute();
    CompleteDrop(object);
}

void Interface::UpdateDrag(float seconds) {
    if (!drag) return;
    drag->layer.Update(seconds);
    if (!drag->released || !drag->layer.picture->AreEffectorsDone()) return;
    Object& object = drag->object;
    const bool dropped = drag->hitTarget;
    drag->Land(true);
    drag.reset();
    if (dropped && object.IsActive()) CompleteDrop(object);
}

void Interface::CompleteDrop(Object& object) {
    object.OnDrop();
    if (object.IsActive()) ClickObject(object);
}

// ---- Wrong clicks

bool Interface::DoMissesCount() {
    const BaseBoard* board = BaseBoard::Current();
    return !board || (board->IsGameplayActive() && !board->IsLevelCompleted());
}

void Interface::OnClickResult(int x, int y, bool handled) {
    if (handled) wrongClickCount = 0;
    if (handled || game.GetProfile().relaxed || !DoMissesCount()) return;
    ShowWrongClick(x, y);
    AddPenalty(x, y);
}

void Interface::ShowWrongClick(int x, int y) {
    if (wrongClickParticles) {
        wrongClickParticles->SetPositionInt({x, y});
        wrongClickParticles->Restart();
    }
    game.PlaySound("wrong_click");
}

int Interface::AddPenalty(int x, int y) {
    const float gap = clock.totalSeconds - std::exchange(lastWrongClick, clock.totalSeconds);
    const int count = wrongClickCount = gap <= kQuickClickGap ? wrongClickCount + 1 : 1;
    if (BaseBoard* board = BaseBoard::Current()) board->OnWrongClick(false);
    PenaltyEffect(x, y);
    if (count >= penaltyThreshold) wrongClickCount = 0;
    return count;
}

void Interface::PenaltyEffect(int x, int y) {
    if (wrongClickCount <= kFreeWrongClicks || !penaltyPicture) return;
    graphic::Graphic& picture =
        *penaltyPictures.emplace_back(std::make_unique<graphic::SharedImageGraphic>(penaltyPicture));
    FloatAway(picture, ToPointF(Lark::Point{x, y}));
    ++penaltyPicturesShown;
    OnPenaltyShown();
}

}  // namespace ispy
